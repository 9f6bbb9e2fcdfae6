/*
 * Turns a fatal libjpeg error into a longjmp to the step that last called setjmp, and drops
 * libjpeg's messages.
 */
#include "assets/JpegErrors.h"

#include <type_traits>

namespace {

static_assert(std::is_standard_layout_v<JpegErrors>, "the manager must sit at the start");

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

} // namespace

jpeg_error_mgr *JpegErrors::install()
{
    // Fills in the whole handler table, so the two replacements must come after it.
    jpeg_std_error(&manager);
    manager.error_exit = jumpBack;
    manager.output_message = ignoreMessage;
    return &manager;
}
