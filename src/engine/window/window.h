#pragma once

#include <functional>
#include <memory>
#include <string>

namespace polvera {

struct WindowSettings {
    std::string title;
    int width = 1280;  ///< in the desktop's units; a dense display has more pixels than that
    int height = 720;
    /// Told when the window is minimised or the application is sent to the background, and when that is over. It is a
    /// call, not a flag, because a phone may stop the process before PumpEvents returns.
    std::function<void(bool paused)> setPaused;
};

/// The game's window, and the devices that come with it. Keeps the screen awake.
class Window {
public:
    /// Throws FatalError when there is no display or no usable graphics.
    explicit Window(WindowSettings settings);
    ~Window();

    /// Hands what has happened to Input and Screen.
    void PumpEvents();
    /// Sleeps until there is something to pump.
    void WaitForEvent();
    /// The player has closed the window, or the system has asked the program to end.
    bool IsClosed() const;

    /// Shows the frame.
    void Present();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace polvera
