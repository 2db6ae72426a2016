// How fast Tarnwell starts, next to a bare Qt window with a menu bar and a
// table (bare_window.cpp): both are started as processes in turn, round after
// round, each in a fresh temporary home holding a household of a few
// members, and report when their first window finished painting. Measured
// for each: the wall time from starting the process to that last paint, the
// CPU time of the whole process, and its peak resident memory.
//
//   ./build/bench/tarnwell_startup_bench [rounds]      (default 15)
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Sample {
    double wallMs = 0; // process start to the end of the first window's last paint
    double cpuMs = 0;  // user and system time of the whole process
    double peakMiB = 0;
};

struct Program {
    const char* name;
    const char* path;
    std::vector<Sample> samples;
};

// A temporary home: XDG config (where the household is), data and runtime
// folders, the runtime one private as Qt wants it.
fs::path makeHome()
{
    std::string pattern = (fs::temp_directory_path() / "tarnwell-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const fs::path home(pattern);
    for (const char* sub : {"config", "data", "runtime"})
        fs::create_directory(home / sub);
    ::chmod((home / "runtime").c_str(), 0700);
    std::ofstream(home / "config" / "tarnwell-accounts.txt", std::ios::binary)
        << "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t90807\n"
           "Bob\tLee\tM\t6\t0\t1968-11-30\tFalse\t180\t90807\n"
           "Cat\tLee\tF\t4\t2\t2012-06-14\tFalse\t0\t\n"
           "Dan\tMoss\tM\t5\t10\t1981-01-22\tFalse\t165\t\n";
    return home;
}

std::vector<std::string> environmentFor(const fs::path& home)
{
    const std::vector<std::string> own = {
        "LANG=C.UTF-8",
        "LC_ALL=C.UTF-8",
        "QT_QPA_PLATFORM=offscreen",
        "TARNWELL_QUIT_AFTER_PAINT=1",
        "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_RUNTIME_DIR=" + (home / "runtime").string(),
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('=') + 1);
        if (key != "LANGUAGE=" && std::none_of(own.begin(), own.end(), [&](const std::string& o) {
                return o.compare(0, key.size(), key) == 0;
            }))
            env.push_back(entry);
    }
    env.insert(env.end(), own.begin(), own.end());
    return env;
}

std::optional<Sample> startOnce(const char* path)
{
    const fs::path home = makeHome();
    std::vector<std::string> env = environmentFor(home);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program(path);
    char* argv[] = {program.data(), nullptr};

    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Told only when the start fails.
    const std::string errors = (home / "stderr").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    const int spawned = ::posix_spawn(&pid, path, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "%s: %s\n", path, std::strerror(spawned));
        std::exit(1);
    }

    std::string said;
    char buffer[256];
    pollfd wait{out[0], POLLIN, 0};
    bool timedOut = false;
    for (;;) {
        const int ready = ::poll(&wait, 1, 30000);
        if (ready == 0) {
            timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, size_t(n));
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    long long paintedNs = 0;
    const size_t at = said.find("painted ");
    const bool failed = timedOut || at == std::string::npos ||
                        std::sscanf(said.c_str() + at, "painted %lld", &paintedNs) != 1 || !WIFEXITED(status) ||
                        WEXITSTATUS(status) != 0;
    if (failed) {
        std::fprintf(stderr, "%s did not report its first paint (status %d)%s\n", path, status,
                     timedOut ? ", timed out" : "");
        std::ifstream told(errors);
        std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(told), {}).c_str());
    }
    fs::remove_all(home);
    if (failed)
        return std::nullopt;
    const auto toMs = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    Sample s;
    s.wallMs = double(paintedNs - std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch())
                                      .count()) /
               1e6;
    s.cpuMs = toMs(usage.ru_utime) + toMs(usage.ru_stime);
    s.peakMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return s;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> field(const Program& p, double Sample::*member)
{
    std::vector<double> values;
    for (const Sample& s : p.samples)
        values.push_back(s.*member);
    return values;
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Program bare{"bare window", TARNWELL_BARE_WINDOW, {}};
    Program tarnwell{"tarnwell", TARNWELL_BINARY, {}};
    Program* programs[] = {&bare, &tarnwell};

    // One start of each first, not counted: libraries and fonts into the page cache.
    for (Program* p : programs)
        if (!startOnce(p->path))
            return 1;
    for (int round = 0; round < rounds; ++round) {
        // Turn about, so that neither always starts right after the other.
        for (int i = 0; i < 2; ++i) {
            Program* p = programs[(round + i) % 2];
            const std::optional<Sample> s = startOnce(p->path);
            if (!s)
                return 1;
            p->samples.push_back(*s);
        }
    }

    std::printf("%d rounds, medians (min-max)\n", rounds);
    std::printf("%-12s %28s %28s %26s\n", "", "start to last paint, ms", "process CPU, ms", "peak memory, MiB");
    for (const Program* p : programs) {
        std::printf("%-12s", p->name);
        for (double Sample::*m : {&Sample::wallMs, &Sample::cpuMs, &Sample::peakMiB}) {
            const std::vector<double> v = field(*p, m);
            std::printf("   %8.1f (%7.1f-%7.1f)", median(v), *std::min_element(v.begin(), v.end()),
                        *std::max_element(v.begin(), v.end()));
        }
        std::printf("\n");
    }
    const auto ratio = [&](double Sample::*m) { return median(field(tarnwell, m)) / median(field(bare, m)); };
    std::printf("tarnwell / bare window: start %.2fx, CPU %.2fx, peak memory %.2fx\n", ratio(&Sample::wallMs),
                ratio(&Sample::cpuMs), ratio(&Sample::peakMiB));
    return 0;
}
