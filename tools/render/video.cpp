// The ffmpeg child: started in its own process group (so Ctrl+C reaches only us and we decide
// what happens to the partial file), fed through a pipe, its stderr kept in a temporary file to
// show when it fails.
#include "tools/render/video.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Holds at most one ffmpeg child. `child` and `pipe` are -1 when there is none. The paths are kept
// so that a later abort can delete the partial file and the log.
struct {
    size_t frameBytes = 0;
    pid_t child = -1;
    int pipe = -1;
    std::string partialPath, finalPath, logPath;
} state;

// Tries each colon-separated PATH entry in turn, e.g. "/usr/bin:/bin" tries /usr/bin/ffmpeg and
// then /bin/ffmpeg. The `<=` condition also tries the entry after the last colon. If PATH is
// unset, a fixed pair of directories is used.
bool findInPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// "dir/show.mp4" -> "dir/show.partial-PID.mp4", so ffmpeg still sees the container's extension.
std::string partialName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    std::string tag = ".partial-" + std::to_string(getpid());
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + tag;
    return path.substr(0, dot) + tag + path.substr(dot);
}

// Reads the whole log and strips trailing newlines, so the text can be appended to an error
// message.
std::string readLog() {
    std::string text;
    if (FILE* file = std::fopen(state.logPath.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
        std::fclose(file);
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Formats milliseconds as ffmpeg seconds, e.g. 61500 becomes "61.500".
std::string seconds(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lld", (long long)(ms / 1000), (long long)(ms % 1000));
    return text;
}

// waitpid is retried when a signal, such as this program's SIGINT handler, interrupts it. `child`
// is cleared so that no later call signals or waits on it again.
int waitChild() {
    int status = 0;
    while (waitpid(state.child, &status, 0) < 0 && errno == EINTR) {
    }
    state.child = -1;
    return status;
}

// Releases the pipe and the log; the partial video file is left alone.
void cleanUp() {
    if (state.pipe >= 0) close(state.pipe);
    state.pipe = -1;
    if (!state.logPath.empty()) unlink(state.logPath.c_str());
}
}  // namespace

bool videoOpen(const VideoRequest& request, std::string& error) {
    if (!findInPath("ffmpeg")) {
        error = "ffmpeg was not found on PATH; install Debian's ffmpeg package";
        return false;
    }
    if (access(request.musicPath.c_str(), R_OK) != 0) {
        error = request.musicPath + ": cannot read the music: " + std::strerror(errno);
        return false;
    }
    state.finalPath = request.path;
    state.partialPath = partialName(request.path);
    // Creating, or truncating, the partial file now reports an unwritable destination before any
    // frame is drawn; ffmpeg's -y then overwrites it.
    int probe = open(state.partialPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (probe < 0) {
        error = request.path + ": cannot write: " + std::strerror(errno);
        return false;
    }
    close(probe);
    char logTemplate[] = "/tmp/ostrel_ffmpeg_XXXXXX";
    int log = mkstemp(logTemplate);
    if (log < 0) {
        error = std::string("cannot make a temporary file: ") + std::strerror(errno);
        unlink(state.partialPath.c_str());
        return false;
    }
    state.logPath = logTemplate;

    // Bytes per RGB frame, e.g. 800 × 600 × 3 = 1,440,000.
    state.frameBytes = size_t(request.width) * request.height * 3;
    const std::string size = std::to_string(request.width) + "x" + std::to_string(request.height);
    const std::string rate = std::to_string(request.fps);
    const std::string start = seconds(request.fromMs);
    // Integer milliseconds: 100 frames at 60 fps give 1666 ms, "1.666". Together with -ss this
    // cuts the music to the span of the frames; vflip in the arguments turns the bottom-first rows
    // upright.
    const std::string length = seconds(int64_t(request.frameCount) * 1000 / request.fps);
    // x264's veryfast preset at CRF 16 keeps the encoder up with the renderer on two cores; next
    // to the medium preset it lost about 1 dB (45.3 to 44.2 dB against the frames) at the same
    // file size.
    std::vector<std::string> args = {
        "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
        "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size, "-framerate", rate, "-i", "pipe:0",
        "-ss", start, "-i", request.musicPath,
        "-map", "0:v:0", "-map", "1:a:0", "-t", length,
        "-vf", "vflip", "-c:v", "libx264", "-preset", "veryfast", "-crf", "16",
        "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "192k", "-movflags", "+faststart",
        state.partialPath};

    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        close(log);
        // The log descriptor is closed here; videoAbort then removes the log file and the partial
        // video.
        videoAbort();
        return false;
    }
    // F_SETPIPE_SZ is specific to Linux, and its result is ignored, so the default pipe size still
    // works.
    fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);  // a larger pipe smooths the hand-over of frames
    state.child = fork();
    if (state.child == 0) {
        // A new process group keeps a terminal Ctrl+C, which goes to the foreground group, from
        // reaching ffmpeg.
        setpgid(0, 0);
        dup2(fds[0], 0);
        dup2(log, 1);
        dup2(log, 2);
        close(fds[0]);
        close(fds[1]);
        close(log);
        std::vector<char*> argv;
        // execvp needs non-const char*, so the pointers come from `args`, which stays alive until
        // the exec.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp("ffmpeg", argv.data());
        std::fprintf(stderr, "cannot start ffmpeg: %s\n", std::strerror(errno));
        // _exit leaves the parent's copied stdio buffers and exit handlers untouched.
        _exit(127);
    }
    // The parent must close its read end. Otherwise ffmpeg would never see end of input after
    // videoFinish closes the write end.
    close(fds[0]);
    close(log);
    state.pipe = fds[1];
    // The pipe is stored before this check so that videoAbort closes it on a fork failure.
    if (state.child < 0) {
        error = std::string("cannot start ffmpeg: ") + std::strerror(errno);
        videoAbort();
        return false;
    }
    signal(SIGPIPE, SIG_IGN);  // a dying ffmpeg shows up as EPIPE on the next write
    return true;
}

// write may accept only part of a frame, so this loops until every byte is sent and retries on
// EINTR. Any other error or a zero write means ffmpeg is no longer reading.
bool videoWriteFrame(const uint8_t* rgb, std::string& error) {
    size_t done = 0;
    while (done < state.frameBytes) {
        ssize_t wrote = write(state.pipe, rgb + done, state.frameBytes - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            error = "ffmpeg stopped while encoding " + state.finalPath;
            return false;
        }
        done += size_t(wrote);
    }
    return true;
}

// Closing the pipe signals end of input so ffmpeg finishes the file; then the child is reaped. A
// signal death or a non-zero exit counts as failure and returns ffmpeg's log. The partial file
// sits in the destination's directory, so the rename usually stays within one filesystem.
bool videoFinish(std::string& error) {
    close(state.pipe);
    state.pipe = -1;
    int status = waitChild();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "ffmpeg failed on " + state.finalPath + ":\n" + videoAbort();
        return false;
    }
    if (rename(state.partialPath.c_str(), state.finalPath.c_str()) != 0) {
        error = state.finalPath + ": cannot move the finished video into place: " + std::strerror(errno);
        videoAbort();
        return false;
    }
    cleanUp();
    return true;
}

// The negative PID signals ffmpeg's whole process group. This does not reap the child; videoAbort
// does that later.
void videoKill() {
    if (state.child > 0) kill(-state.child, SIGKILL);
}

// Kills and reaps any running child, then reads the log before cleanUp deletes it and removes the
// partial file. Returns the log text for error messages.
std::string videoAbort() {
    if (state.child > 0) {
        kill(-state.child, SIGKILL);
        waitChild();
    }
    std::string log = readLog();
    cleanUp();
    if (!state.partialPath.empty()) unlink(state.partialPath.c_str());
    return log;
}
