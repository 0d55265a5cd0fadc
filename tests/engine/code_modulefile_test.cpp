// What the loader refuses before the dynamic loader sees a module file: a
// file cut short, a path whose real path leaves the module folder, anything
// but a regular file of bounded size, and a memory copy past the process's
// file size limit. Each refusal is an ordinary load failure.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/code/ModuleCheck.h"
#include "engine/code/ModuleLoader.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kFixture = std::string(TOVI_FIXTURE_MODULE_DIR) + "/FixtureA.so";

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct ModuleFiles : ::testing::Test {
  Runtime rt{{.echoConsole = false}};
  fs::path root;  // stands for the application directory
  fs::path folder;
  fs::path outside;

  ModuleFiles() {
    std::string tmpl = (fs::temp_directory_path() / "tovi-modfile-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    // Its real path, which the loader's messages name, whatever links or ".."
    // the temporary folder's own path holds.
    fs::path base = fs::canonical(tmpl);
    root = base / "app";
    folder = root / "module";
    outside = base / "elsewhere";
    fs::create_directories(folder);
    fs::create_directories(outside);
  }
  ~ModuleFiles() override {
    std::error_code ec;
    fs::remove_all(root.parent_path(), ec);
  }

  // Loads and returns the error text; empty when the module loaded.
  template <class Start>
  std::string run(Start&& start) {
    ModuleLoader loader;
    std::string error = "(no report)";
    loader.addEventListener(Event::COMPLETE, [&](Event&) { error.clear(); });
    loader.addEventListener(ErrorEvent::IO_ERROR,
                            [&](Event& e) { error = dynamic_cast<ErrorEvent&>(e).text; });
    start(loader);
    rt.runPosted();
    return error;
  }
  std::string loadFrom(const fs::path& path, const fs::path& within) {
    return run([&](ModuleLoader& l) { l.load(path.string(), {}, within.string()); });
  }
};

}  // namespace

// A module cut short would fault inside the dynamic loader once it touched a
// segment past the end; it is refused, whether it comes from a file or bytes.
TEST_F(ModuleFiles, AModuleCutShortIsRefusedBeforeItIsMapped) {
  const std::string whole = readAll(kFixture);
  ASSERT_GT(whole.size(), 8192u);
  EXPECT_EQ(detail::checkModuleImage(whole), "");
  for (std::size_t size : {whole.size() / 2, std::size_t{4096}, whole.size() - 1}) {
    SCOPED_TRACE(size);
    std::string cut = whole.substr(0, size);
    EXPECT_NE(run([&](ModuleLoader& l) { l.loadBytes(cut, {}, "cut"); }).find("cut short"),
              std::string::npos);
    writeAll(folder / "Cut.so", cut);
    EXPECT_NE(loadFrom(folder / "Cut.so", folder).find("cannot load the module: the file is cut"),
              std::string::npos);
  }
  // Headers that lie about themselves.
  std::string header = whole.substr(0, 64);
  EXPECT_NE(detail::checkModuleImage(header).find("cut short"), std::string::npos);
  EXPECT_NE(detail::checkModuleImage("\x7f"
                                     "ELF")
                .find("no ELF header"),
            std::string::npos);
  writeAll(folder / "A.so", whole);
  EXPECT_EQ(loadFrom(folder / "A.so", folder), "");
}

// Only a file whose real path lies in the module folder loads: a link out of
// it, or a module folder that is itself a link, is refused with the reason.
TEST_F(ModuleFiles, APathWhoseRealPathLeavesTheModuleFolderIsRefused) {
  writeAll(outside / "Evil.so", readAll(kFixture));
  fs::create_symlink(outside / "Evil.so", folder / "Linked.so");
  std::string error = loadFrom(folder / "Linked.so", folder);
  EXPECT_NE(error.find("refused: its real path " + (outside / "Evil.so").string() +
                       " lies outside the module folder"),
            std::string::npos)
      << error;

  // A link that stays inside the folder is the same file.
  fs::copy_file(kFixture, folder / "A.so");
  fs::create_symlink("A.so", folder / "Alias.so");
  EXPECT_EQ(loadFrom(folder / "Alias.so", folder), "");

  fs::path linkedFolder = root / "module2";
  fs::create_directory_symlink(outside, linkedFolder);
  error = loadFrom(linkedFolder / "Evil.so", linkedFolder);
  EXPECT_NE(error.find("is not a folder of its own"), std::string::npos) << error;
  // Without a folder to stay in, a path loads wherever it leads.
  EXPECT_EQ(loadFrom(folder / "Linked.so", {}), "");
}

// A pipe would block the open for ever and a device would be read without
// end: only regular files are read, and only up to the bound (checked on the
// file's size before a byte is read).
TEST_F(ModuleFiles, OnlyRegularFilesUpToTheBoundAreRead) {
  ASSERT_EQ(::mkfifo((folder / "Pipe.so").c_str(), 0600), 0);
  std::string error = loadFrom(folder / "Pipe.so", folder);
  EXPECT_NE(error.find("Pipe.so is not a regular file"), std::string::npos) << error;

  error = loadFrom("/dev/zero", {});
  EXPECT_NE(error.find("/dev/zero is not a regular file"), std::string::npos) << error;

  // Sparse: one byte over the bound costs no disk.
  fs::path big = folder / "Big.so";
  writeAll(big, readAll(kFixture));
  fs::resize_file(big, detail::kMaxModuleBytes + 1);
  error = loadFrom(big, folder);
  EXPECT_NE(error.find("refused: " + big.string() + " is " +
                       std::to_string(detail::kMaxModuleBytes + 1) + " bytes, more than"),
            std::string::npos)
      << error;
}

// The memory copy the loader maps is a file: past the file size limit its
// write would end the process. The load fails instead, and loads again once
// the limit allows it.
TEST_F(ModuleFiles, AMemoryCopyPastTheFileSizeLimitIsAModuleFailure) {
  const std::string whole = readAll(kFixture);
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit tight = saved;
  tight.rlim_cur = whole.size() - 1;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::string error = run([&](ModuleLoader& l) { l.loadBytes(whole, {}, "big"); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_NE(error.find("ModuleLoader: big: cannot write the memory file"), std::string::npos)
      << error;
  EXPECT_EQ(run([&](ModuleLoader& l) { l.loadBytes(whole, {}, "big"); }), "");
}
