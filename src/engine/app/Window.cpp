#include "engine/app/Window.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/Glyphs.h"
#include "engine/graphics/SdlHandles.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

std::unique_ptr<Window> noFont() {
    log::error("no font with Chinese characters is installed; on Debian it is the package fonts-noto-cjk");
    return nullptr;
}

// Without a display SDL falls back to drawing nowhere, which only counts when it was asked for by name.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER");
}

// GL drawn by the processor costs several times the CPU and memory of SDL's own software renderer.
bool drawsOnTheProcessor(std::string_view glRenderer) {
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"}) {
        if (glRenderer.find(software) != std::string_view::npos) return true;
    }
    return false;
}

/// The GL renderer's name in the current context, empty without one.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* const name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool isSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    return drawsOnTheProcessor(glRendererName());
}

// A GL driver once loaded stays in memory, tens of megabytes of it, after its window has gone; so a child
// process asks GL what it runs on. It is started before the process has other threads, so that what it does
// after `fork` is safe.
class GlProbe {
public:
    GlProbe() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(ends[0]);
            char answer = '?';
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                SDL_Window* const window =
                    SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
                if (window && SDL_GL_CreateContext(window)) {
                    const std::string name = glRendererName();
                    if (!name.empty()) answer = drawsOnTheProcessor(name) ? 's' : 'h';
                }
            }
            [[maybe_unused]] const ssize_t written = write(ends[1], &answer, 1);
            _exit(0);
        }
        close(ends[1]);
        answers_ = ends[0];
        if (child_ < 0) close(std::exchange(answers_, -1));
    }
    GlProbe(const GlProbe&) = delete;
    GlProbe& operator=(const GlProbe&) = delete;
    ~GlProbe() { answer(0); }

    /// Waits up to `patienceMillis` for the child's answer, or until `stop` can be read; then ends the
    /// child. Nothing when it could not tell.
    std::optional<bool> answer(int patienceMillis, int stop = -1) {
        if (answers_ < 0) return std::nullopt;
        char answer = '?';
        std::array<pollfd, 2> readable{pollfd{answers_, POLLIN, 0}, pollfd{stop, POLLIN, 0}};
        if (poll(readable.data(), stop < 0 ? 1 : 2, patienceMillis) > 0 && (readable[0].revents & POLLIN) &&
            read(answers_, &answer, 1) != 1)
            answer = '?';
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        close(std::exchange(answers_, -1));
        if (answer == '?') return std::nullopt;
        return answer == 's';
    }

private:
    pid_t child_ = -1;
    int answers_ = -1;  // the child's end of the pipe
};

constexpr int kProbePatienceMillis = 5000;

// The answer is kept in the data folder with what it depends on, and asked again only when that changed.
constexpr const char* kGlCheckFile = "gl-check.txt";

std::string fileStamp(const char* path) {
    struct stat status {};
    if (stat(path, &status) != 0) return "-";
    return format("%lld.%ld:%lld", static_cast<long long>(status.st_mtim.tv_sec), status.st_mtim.tv_nsec,
                  static_cast<long long>(status.st_size));
}

std::string firstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

}  // namespace

namespace glCheck {

std::string machineKey() {
    std::string key = "1";
    // Where the window goes, and what makes GL choose another driver.
    for (const char* const name :
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_VIDEO_GL_DRIVER", "LIBGL_ALWAYS_SOFTWARE",
          "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME",
          "__EGL_VENDOR_LIBRARY_FILENAMES", "LIBGL_DRIVERS_PATH", "LD_LIBRARY_PATH"}) {
        const char* const value = std::getenv(name);
        key += format(" %s=%s", name, value ? value : "");
    }
    // The libraries that the dynamic linker knows, GL drivers among them, change together with this file.
    key += " libraries=" + fileStamp("/etc/ld.so.cache");
    // The kernel and its drivers of the graphics cards.
    utsname system{};
    if (uname(&system) == 0) key += format(" kernel=%s", static_cast<const char*>(system.release));
    std::error_code ignored;
    for (const auto& card : std::filesystem::directory_iterator("/sys/class/drm", ignored)) {
        const std::filesystem::path driver =
            std::filesystem::read_symlink(card.path() / "device" / "driver", ignored);
        if (!driver.empty())
            key += format(" %s=%s", card.path().filename().string(), driver.filename().string());
    }
    if (const std::string nvidia = firstLine("/proc/driver/nvidia/version"); !nvidia.empty())
        key += " nvidia=" + nvidia;
    return key;
}

std::optional<bool> recalled(const std::string& file, const std::string& key) {
    const std::optional<std::string> text = files::read(file);
    if (!text) return std::nullopt;
    const size_t end = text->find('\n');
    if (end == std::string::npos || std::string_view(*text).substr(0, end) != key) return std::nullopt;
    const std::string_view answer = std::string_view(*text).substr(end + 1);
    if (answer == "software\n") return true;
    if (answer == "hardware\n") return false;
    return std::nullopt;
}

void remember(const std::string& file, const std::string& key, bool software) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (!files::createFolders(folder) ||
        !files::write(file, key + (software ? "\nsoftware\n" : "\nhardware\n")))
        log::debug("cannot keep the answer of the GL check in %s", file);
}

}  // namespace glCheck

namespace {

void useSoftwareRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

std::shared_ptr<SDL_Renderer> own(SDL_Renderer* renderer) {
    return renderer ? std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer) : nullptr;
}

}  // namespace

/// Waits beside the game for the answer of a GL check, and keeps it in the data folder for the next starts.
class GlCheckKeeper {
public:
    GlCheckKeeper(std::unique_ptr<GlProbe> probe, std::string file, std::string key) {
        // Without a way to stop the wait, the probe ends here, and the next start asks again.
        if (pipe(stop_.data()) != 0) return;
        waiter_ = std::thread(
            [probe = std::move(probe), file = std::move(file), key = std::move(key), stop = stop_[0]] {
                if (const std::optional<bool> software = probe->answer(kProbePatienceMillis, stop))
                    glCheck::remember(file, key, *software);
            });
    }
    GlCheckKeeper(const GlCheckKeeper&) = delete;
    GlCheckKeeper& operator=(const GlCheckKeeper&) = delete;
    ~GlCheckKeeper() {
        if (!waiter_.joinable()) return;
        close(stop_[1]);  // wakes the waiter, which ends the child if it has not answered
        waiter_.join();
        close(stop_[0]);
    }

private:
    std::array<int, 2> stop_{-1, -1};
    std::thread waiter_;
};

struct Window::Native {
    ~Native() {
        renderer.reset();
        window.reset();
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::optional<GlCheckKeeper> glCheck;
    bool video = false;
    sdl::Window window;
    sdl::Surface memory;
    std::shared_ptr<SDL_Renderer> renderer;
};

Window::Window(std::unique_ptr<Native> native)
    : native_(std::move(native)),
      renderer_(std::make_unique<Renderer>(native_->renderer, native_->memory.get())) {}

Window::~Window() = default;

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height,
                                     const std::string& dataDir) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Whoever asks for the software renderer does not want a GL context behind it either.
    if (const char* const driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        driver && driver == std::string_view("software")) {
        useSoftwareRenderer();
    }

    // A driver named by the user is kept whatever it is. Otherwise GL is asked what it runs on once for
    // each driver and version. The child process that asks takes longer than all else before the first
    // frame, so a first start does not wait for it: it draws with the software renderer, and the answer is
    // kept for the starts after it.
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    const std::string answerFile = dataDir.empty() ? "" : dataDir + kGlCheckFile;
    const std::string key = driverChosen || answerFile.empty() ? "" : glCheck::machineKey();
    std::optional<bool> softwareGl;
    std::unique_ptr<GlProbe> probe;
    if (!driverChosen) {
        softwareGl = answerFile.empty() ? std::nullopt : glCheck::recalled(answerFile, key);
        if (!softwareGl) probe = std::make_unique<GlProbe>();
        // With nowhere to keep the answer, it is waited for.
        if (probe && answerFile.empty())
            softwareGl = std::exchange(probe, nullptr)->answer(kProbePatienceMillis);
    }
    if (probe) {
        log::debug("GL is being asked what it draws on; until then drawing with the software renderer");
        useSoftwareRenderer();
    } else if (softwareGl == true) {
        log::debug("GL draws on the processor here; drawing with the software renderer");
        useSoftwareRenderer();
    }

    // The font library reads its configuration while SDL meets the display: each takes a good part of the
    // time to the first frame.
    std::future<bool> fonts = std::async(std::launch::async, [] {
        const bool available = glyphs::available();
        SDL_TLSCleanup();
        return available;
    });
    auto native = std::make_unique<Native>();
    if (probe) native->glCheck.emplace(std::move(probe), answerFile, key);
    native->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool fontAvailable = fonts.get();
    if (!native->video || !hasDisplay()) {
        log::error("no display to open a window on; is DISPLAY or WAYLAND_DISPLAY set?");
        return nullptr;
    }
    if (!fontAvailable) return noFont();

    const auto create = [&] {
        native->renderer.reset();
        native->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              width, height,
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (native->window)
            native->renderer = own(SDL_CreateRenderer(native->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    };
    create();
    // When the child could not tell, or the answer kept is out of date, the renderer that GL made is asked,
    // at the price of its memory.
    if (native->renderer && !driverChosen && softwareGl != true && isSoftwareGl(native->renderer.get())) {
        log::debug("GL draws on the processor here (%s); drawing with the software renderer",
                   glRendererName());
        if (!answerFile.empty()) glCheck::remember(answerFile, key, true);
        useSoftwareRenderer();
        create();
    }
    if (!native->renderer) {
        log::error("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(native->window.get(), width / 4, height / 4);
    return std::unique_ptr<Window>(new Window(std::move(native)));
}

std::unique_ptr<Window> Window::offscreen(int width, int height) {
    auto native = std::make_unique<Native>();
    native->memory.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    if (native->memory) native->renderer = own(SDL_CreateSoftwareRenderer(native->memory.get()));
    if (!native->renderer) return nullptr;
    if (!glyphs::available()) return noFont();
    return std::unique_ptr<Window>(new Window(std::move(native)));
}

Size Window::size() const {
    if (native_->memory) return {native_->memory->w, native_->memory->h};
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(native_->window.get(), &width, &height);
    return {width, height};
}

void Window::setIcon(const Image& icon) {
    if (native_->window) SDL_SetWindowIcon(native_->window.get(), sdl::viewOf(icon).get());
}

}  // namespace engine
