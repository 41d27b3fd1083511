#include "LoadableModule.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

#include <cstdint>
#include <string>
#include <system_error>

namespace korvan::cli {

#ifdef _WIN32

namespace {

std::string LastError() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

} // namespace

std::variant<LoadableModule, std::string> LoadableModule::open(const std::filesystem::path& path) {
    HMODULE handle = LoadLibraryW(path.c_str());
    if (handle == nullptr)
        return LastError();
    return LoadableModule(handle);
}

std::variant<void*, std::string> LoadableModule::symbol(const char* name) const {
    FARPROC address = GetProcAddress(static_cast<HMODULE>(handle_.get()), name);
    if (address == nullptr)
        return LastError();
    return reinterpret_cast<void*>(address);
}

void LoadableModule::Closer::operator()(void* handle) const {
    FreeLibrary(static_cast<HMODULE>(handle));
}

std::filesystem::path ProgramFolder() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    return std::filesystem::path(path).parent_path();
}

#else

namespace {

std::string LastError() {
    const char* reason = dlerror();
    return reason != nullptr ? reason : "unknown reason";
}

} // namespace

std::variant<LoadableModule, std::string> LoadableModule::open(const std::filesystem::path& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return LastError();
    return LoadableModule(handle);
}

std::variant<void*, std::string> LoadableModule::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_.get(), name);
    if (address == nullptr)
        return LastError();
    return address;
}

void LoadableModule::Closer::operator()(void* handle) const {
    dlclose(handle);
}

#ifdef __APPLE__
std::filesystem::path ProgramFolder() {
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return {};
    path.resize(path.find('\0'));
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical(path, error);
    return error ? std::filesystem::path() : program.parent_path();
}
#else
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}
#endif

#endif

} // namespace korvan::cli
