// What the sanitizers must know about a process that holds a Java VM and a GL driver.
// This file is itself built without them, since malloc is called before they have started.

#include <cstddef>
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#include <string_view>

namespace
{

bool sanitizersHaveStarted = false;

[[gnu::constructor]] void noteStart()
{
    sanitizersHaveStarted = true;
}

/// The VM and the dynamic loader keep their pointers where the leak check does not look.
bool hidesItsPointers(void* code)
{
    dl_find_object found;
    if (_dl_find_object(code, &found) != 0)
        return false;
    const std::string_view library = found.dlfo_link_map->l_name;
    return library.ends_with("/libjvm.so") || library.find("/ld-linux") != library.npos;
}

/// A suppression would not do: every frame is called through the VM, so it would hide the game's leaks as well.
void* excuseIfHidden(void* memory, void* caller)
{
    if (sanitizersHaveStarted && memory && hidesItsPointers(caller))
        __lsan_ignore_object(memory);
    return memory;
}

}

extern "C"
{

    void* __interceptor_malloc(std::size_t size);
    void* __interceptor_realloc(void* memory, std::size_t size);

    void* malloc(std::size_t size) noexcept
    {
        return excuseIfHidden(__interceptor_malloc(size), __builtin_return_address(0));
    }

    void* realloc(void* memory, std::size_t size) noexcept
    {
        return excuseIfHidden(__interceptor_realloc(memory, size), __builtin_return_address(0));
    }

    /// Keeps drivers loaded, so that what their globals point to is not taken for a leak.
    int dlclose(void*) noexcept
    {
        return 0;
    }

    const char* __asan_default_options()
    {
        // Otherwise the leak check misreads the VM's thread-local storage and crashes on it.
        return "intercept_tls_get_addr=0";
    }

    const char* __lsan_default_options()
    {
        return "print_suppressions=0";
    }

    const char* __lsan_default_suppressions()
    {
        return "leak:libjava.so\nleak:libjimage.so\nleak:libdbus\n";
    }
}
