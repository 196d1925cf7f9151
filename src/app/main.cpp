/*
 * Starts the desktop program: options first, then the window, then the game until the frame loop
 * ends.
 */
#include <cstdlib>

#include "app/GameApplication.h"
#include "app/launch/Launch.h"
#include "engine/app/Director.h"
#include "engine/app/MemoryPolicy.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "screens/common/QuestionBox.h"

int main(int argc, char** argv) {
    using namespace jinhua;
    engine::setMemoryPolicy();

    const launch::Options options = launch::parse({"jinhua", "Jin Hua, the three-card game."}, argc, argv);
    if (options.exitStatus) return *options.exitStatus;
    // GameApplication reads these through settings() when it launches, so they must be in place
    // before that.
    settings() = options.settings;
    engine::log::setVerbose(options.verbose);

    const auto window = engine::Window::open("炸金花 Jin Hua", kDesignWidth, kDesignHeight, options.dataDir);
    if (!window) return EXIT_FAILURE;
    // An icon that cannot be decoded is left out, and the game still starts.
    if (const auto icon = engine::decodeImage(engine::files::read("desktop/icon.png").value_or(""))) {
        window->setIcon(*icon);
    }

    DesktopHost desktop(showQuestionBox);
    setJavaHost(&desktop);
    // Declared before the application so that it is destroyed after it: ~GameApplication still
    // calls director().
    engine::Director director(window->renderer());
    GameApplication application(options.dataDir);
    return engine::runFrameLoop(application, *window) ? EXIT_SUCCESS : EXIT_FAILURE;
}
