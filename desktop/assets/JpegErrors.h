// How our JPEG coders meet a libjpeg error: libjpeg's own handler prints and
// ends the process; this one keeps quiet and jumps back to the coding step
// that failed, which then reports the failure.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

struct JpegErrors
{
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it leads back here
    std::jmp_buf jump;

    // Sets the handler up and returns it for the coder's `err`. Each coding
    // step then begins with `if (setjmp(errors.jump)) return false;` and
    // creates no C++ object after it, so a jump back skips no destructor.
    jpeg_error_mgr *install();
};
