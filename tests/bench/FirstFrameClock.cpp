// first-frame-clock RUNS NAME=PROGRAM NAME=PROGRAM...
//
// How long a user waits for a program's window, measured from outside as an
// X client of the same server: the clock starts just before the program is
// started and stops once its top-level window has been mapped and the first
// frame has reached the window's pixels. The repaint is seen through the
// DAMAGE extension (the server reports the first drawing into the window),
// followed by a round trip so the server has taken the whole frame. Then the
// peak resident memory of the still-running program (VmHWM) is read and the
// program is killed; its own shut-down is no part of the figure.
//
// The programs run in turn, RUNS times each, every other round in reverse
// order so that none always follows the same neighbour; the first program is
// the yardstick, and every other one is printed with its ratios to it.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program
{
    std::string name;
    std::string path;
    std::vector<double> mappedMs;
    std::vector<double> frameMs;
    std::vector<double> peakMiB;
};

struct Sample
{
    double mappedMs;
    double frameMs;
    double peakMiB;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// VmHWM of a running process, in MiB; 0 when it cannot be read.
double peakResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

class FirstFrameClock
{
public:
    FirstFrameClock() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(connection()))
            fail("cannot connect to the X server named by DISPLAY");
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection(), &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection(),
                                            xcb_damage_query_version(connection(),
                                                                     XCB_DAMAGE_MAJOR_VERSION,
                                                                     XCB_DAMAGE_MINOR_VERSION),
                                            nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
        // Told about every top-level window as it is created and mapped.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection(), m_root, XCB_CW_EVENT_MASK, &mask);
        roundTrip();
    }

    std::optional<Sample> measure(const std::string &path)
    {
        discardEvents();
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child < 0)
            fail("fork failed");
        if (child == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }

        std::optional<Sample> sample = waitForFirstFrame(start, child);
        if (sample)
            sample->peakMiB = peakResidentMiB(child);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Its windows are gone from the server before the next one starts.
        roundTrip();
        return sample;
    }

private:
    xcb_connection_t *connection() const { return m_connection.get(); }

    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "first-frame-clock: %s\n", why);
        std::exit(2);
    }

    void roundTrip()
    {
        free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    }

    void discardEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection()))
            free(event);
    }

    std::unique_ptr<xcb_generic_event_t, decltype(&free)> nextEvent(int timeoutMs)
    {
        using Event = std::unique_ptr<xcb_generic_event_t, decltype(&free)>;
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection()))
            return Event(event, free);
        pollfd descriptor{xcb_get_file_descriptor(connection()), POLLIN, 0};
        if (poll(&descriptor, 1, timeoutMs) <= 0)
            return Event(nullptr, free);
        return Event(xcb_poll_for_event(connection()), free);
    }

    std::optional<Sample> waitForFirstFrame(Clock::time_point start, pid_t child)
    {
        // Every top-level window is watched from its creation, so a frame
        // drawn right after the map cannot slip past.
        std::set<xcb_window_t> watched;
        std::vector<xcb_damage_damage_t> damages;
        xcb_window_t mapped = XCB_NONE;
        Sample sample{};
        std::optional<Sample> result;
        while (!result && msSince(start) < 10000) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr,
                             "first-frame-clock: the program ended before its first frame\n");
                break;
            }
            auto event = nextEvent(50);
            if (!event)
                continue;
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                if (created->parent == m_root && watched.insert(created->window).second) {
                    const xcb_damage_damage_t damage = xcb_generate_id(connection());
                    xcb_damage_create(connection(), damage, created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages.push_back(damage);
                    xcb_flush(connection());
                }
            } else if (type == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
                if (mapped == XCB_NONE && !map->override_redirect && watched.count(map->window)) {
                    mapped = map->window;
                    sample.mappedMs = msSince(start);
                }
            } else if (type == m_damageEvent) {
                auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
                if (mapped != XCB_NONE && damage->drawable == mapped) {
                    roundTrip();
                    sample.frameMs = msSince(start);
                    result = sample;
                }
            }
        }
        for (xcb_damage_damage_t damage : damages)
            xcb_damage_destroy(connection(), damage);
        xcb_flush(connection());
        if (!result && msSince(start) >= 10000)
            std::fprintf(stderr, "first-frame-clock: no frame within 10 s\n");
        return result;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s RUNS NAME=PROGRAM NAME=PROGRAM...\n"
                     "  the first program is the yardstick of the ratios\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const char *equals = std::strchr(argv[i], '=');
        if (!equals) {
            std::fprintf(stderr, "first-frame-clock: %s is not NAME=PROGRAM\n", argv[i]);
            return 2;
        }
        programs.push_back(
            {std::string(argv[i], std::size_t(equals - argv[i])), equals + 1, {}, {}, {}});
    }

    FirstFrameClock clock;
    for (Program &program : programs) { // fills the file cache; not counted
        if (!clock.measure(program.path))
            return 1;
    }
    for (int round = 0; round < runs; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            Program &program = programs[round % 2 ? programs.size() - 1 - i : i];
            const std::optional<Sample> sample = clock.measure(program.path);
            if (!sample)
                return 1;
            program.mappedMs.push_back(sample->mappedMs);
            program.frameMs.push_back(sample->frameMs);
            program.peakMiB.push_back(sample->peakMiB);
        }
    }

    std::printf("%-22s %10s %16s %16s   (medians of %d alternating runs)\n", "program", "mapped ms",
                "first frame ms", "peak memory MiB", runs);
    for (const Program &program : programs)
        std::printf("%-22s %10.1f %16.1f %16.1f\n", program.name.c_str(), median(program.mappedMs),
                    median(program.frameMs), median(program.peakMiB));
    const Program &yardstick = programs.front();
    for (std::size_t i = 1; i < programs.size(); ++i)
        std::printf("ratio %s / %s: first frame %.2f, peak memory %.2f\n", programs[i].name.c_str(),
                    yardstick.name.c_str(), median(programs[i].frameMs) / median(yardstick.frameMs),
                    median(programs[i].peakMiB) / median(yardstick.peakMiB));
    return 0;
}
