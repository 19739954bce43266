// Read by the leak checker of a sanitizer build, and by nothing else.
//
// Tests that draw use the system's software OpenGL driver, which leaves an allocation of its own behind with nothing
// pointing at it once a whole city has been drawn and the painter let go. It is not ours to free; everything the
// game allocates is still checked.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
