#pragma once

namespace engine {

class Window;

/// What a program tells the engine about itself.
class Application {
public:
    virtual ~Application() = default;

    /// The window and the director exist. Runs the first scene; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// Launches the application and runs frames until the window is closed, the process is asked to stop or
/// the director is ended. False when the launch failed.
bool runFrameLoop(Application& application, Window& window);

}  // namespace engine
