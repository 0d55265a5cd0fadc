#pragma once

#include <string>

#include "platform/fs/Diagnostics.h"
#include "platform/fs/FileSystem.h"

namespace platform {

struct SaveOutcome {
  enum class Kind { Saved, Cancelled, Failed };
  Kind kind = Kind::Failed;
  std::string path;   // where the bytes went, when saved
  std::string error;  // why not, when failed
};

// Asks the user where to save some bytes and saves them there.
class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  virtual SaveOutcome save(const Bytes& data, const std::string& suggestedName) = 0;
};

// Uses zenity's save dialog when zenity is on PATH (blocking, like any modal
// dialog); otherwise saves under the fallback folder with a diagnostic line,
// never over an existing file.
class DesktopSaveDialog : public SaveDialog {
 public:
  DesktopSaveDialog(std::string fallbackDirectory, DiagnosticSink diagnostics,
                    std::string zenity = "zenity");
  SaveOutcome save(const Bytes& data, const std::string& suggestedName) override;

 private:
  SaveOutcome saveToFallback(const Bytes& data, const std::string& name);
  std::string fallbackDirectory_;
  DiagnosticSink diagnostics_;
  std::string zenity_;
};

// Records the bytes and the suggested name and reports them saved.
class HeadlessSaveDialog : public SaveDialog {
 public:
  SaveOutcome save(const Bytes& data, const std::string& suggestedName) override;
  const Bytes& lastBytes() const { return bytes_; }
  const std::string& lastName() const { return name_; }
  int savedCount() const { return count_; }

 private:
  Bytes bytes_;
  std::string name_;
  int count_ = 0;
};

// The suggested name reduced to a plain file name: the part after the last
// '/', control characters replaced by '_', "saved-file" if nothing is left.
std::string plainFileName(const std::string& suggestedName);

}  // namespace platform
