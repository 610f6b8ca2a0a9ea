// What the sanitizers must know about a process that holds a Java VM and a GL driver.

extern "C" const char* __asan_default_options()
{
    // The VM provokes segmentation faults on purpose and handles them itself.
    return "handle_segv=0:detect_stack_use_after_return=0";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm\nleak:libjava\nleak:libjimage\nleak:libdbus\n";
}

/// Keeps drivers loaded, so that what their globals point to is not taken for a leak.
extern "C" int dlclose(void*)
{
    return 0;
}
