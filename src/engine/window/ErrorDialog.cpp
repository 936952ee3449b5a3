#include "engine/window/ErrorDialog.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zestora {
namespace {

constexpr int kNotShown = 2;

bool ShowHere(const std::string& title, const std::string& text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

// The dialog's process and whatever it started are a group of their own.
void EndGroup(int) { ::kill(0, SIGKILL); }

}  // namespace

// The dialog lives in a process of its own, which ends with the game. The game itself takes no signal of the video
// system's, so Ctrl-C or a desktop that ends it ends it at once.
bool ShowErrorDialog(const std::string& title, const std::string& text) {
    const pid_t game = ::getpid();
    const pid_t dialog = ::fork();
    if (dialog < 0) return false;
    if (dialog == 0) {
        ::setpgid(0, 0);
        std::signal(SIGTERM, EndGroup);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != game) ::_exit(kNotShown);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ::_exit(ShowHere(title, text) ? 0 : kNotShown);
    }
    int status = 0;
    while (::waitpid(dialog, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zestora
