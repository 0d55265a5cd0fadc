/*
 * Shows an alert as SDL's modal message box and maps the outcome to a button index. The button ids
 * are the positions in the request, so SDL's answer can be returned as it is.
 */
#include <SDL.h>

#include <vector>

#include "platform/device/AlertDialog.h"

namespace platform {

Result<int> DesktopAlertDialog::show(const AlertRequest& request) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  const int count = static_cast<int>(request.buttons.size());
  for (int i = 0; i < count; ++i) {
    Uint32 flags = 0;
    // Return picks the first button and Escape the last; a lone button gets both flags.
    if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (i == count - 1) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back({flags, i, request.buttons[static_cast<std::size_t>(i)].c_str()});
  }
  Uint32 boxFlags = SDL_MESSAGEBOX_INFORMATION;
#if SDL_VERSION_ATLEAST(2, 0, 12)
  boxFlags |= SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
#endif
  SDL_MessageBoxData data{
      boxFlags,       nullptr, request.title.c_str(), request.message.c_str(), count,
      buttons.data(), nullptr};
  int chosen = -1;
  // A box that could not be shown made no choice; the caller says so.
  if (SDL_ShowMessageBox(&data, &chosen) != 0) return Result<int>::failure(SDL_GetError());
  // SDL leaves -1 when the box is closed without a choice. A request without buttons answers 0.
  if (chosen < 0 || chosen >= count) return count > 0 ? count - 1 : 0;
  return chosen;
}

}  // namespace platform
