// Lets a source file add its subcommand, script command, gallery shots or benchmark without a central list.
#pragma once

#include <vector>

namespace zestora {

template <class T>
std::vector<T>& Registered() {
    static std::vector<T> entries;
    return entries;
}

// const Register<GalleryShot> kShots{{"Settings", ShowSettings}, {"Quit", ShowQuit}};
template <class T>
struct Register {
    Register(std::initializer_list<T> entries) { Registered<T>().insert(Registered<T>().end(), entries); }
};

}  // namespace zestora
