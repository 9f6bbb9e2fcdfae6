// Start-up without a usable display: the toolkit would print several lines and
// then abort with a core dump. The guard says in one line on standard error why
// the window cannot open and ends the program with exit status 1 instead.
#pragma once

class StartupGuard
{
public:
    // Call first in main(), before the application object is created.
    // `program` names the program in the message.
    static void install(const char *program);
};
