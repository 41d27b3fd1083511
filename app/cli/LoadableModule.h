#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace korvan::cli {

// A shared library opened at run time (dlopen, or LoadLibraryW on Windows).
// It stays loaded until the object goes: the code it holds may still be on
// the stack of whoever called it until then.
class LoadableModule {
public:
    // The module, or the system's reason why it could not be loaded.
    static std::variant<LoadableModule, std::string> open(const std::filesystem::path& path);

    // The address of an exported symbol, or the reason why it is missing.
    std::variant<void*, std::string> symbol(const char* name) const;

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    explicit LoadableModule(void* handle) : handle_(handle) {}

    std::unique_ptr<void, Closer> handle_;
};

// The folder of the running program, or an empty path when the system does
// not tell.
std::filesystem::path ProgramFolder();

} // namespace korvan::cli
