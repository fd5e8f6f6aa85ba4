/* Launch-to-window timer for the X display named by DISPLAY.
 *
 *   velund-window-timer PROGRAM [ARGUMENTS...]
 *
 * Starts PROGRAM, waits until it maps its first top-level window (a window
 * of the root that is not a pop-up), prints "WALL_MS CPU_MS" (wall time from
 * the fork, CPU of all the program's threads until then) and ends the
 * program with SIGTERM (SIGKILL after five seconds). Exit status 0 when a
 * window was seen, 1 otherwise (program ended or 60 s passed first). */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* CPU time so far of every live thread of `pid`, in milliseconds. */
static double cpu_ms(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks) return -1;
    double total = 0;
    struct dirent* entry;
    while ((entry = readdir(tasks)) != NULL) {
        if (entry->d_name[0] == '.') continue;
        char file[320];
        snprintf(file, sizeof file, "/proc/%d/task/%s/schedstat", (int)pid, entry->d_name);
        FILE* f = fopen(file, "r");
        if (!f) continue;
        unsigned long long ns = 0;
        if (fscanf(f, "%llu", &ns) == 1) total += ns / 1e6;
        fclose(f);
    }
    closedir(tasks);
    return total;
}

static void end_child(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        fprintf(stderr, "usage: velund-window-timer PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    int screen_number = 0;
    xcb_connection_t* x = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "velund-window-timer: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_generic_error_t* error = xcb_request_check(x, cookie);
    if (error) {
        fprintf(stderr, "velund-window-timer: cannot watch the root window\n");
        free(error);
        return 2;
    }

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int shown = 0;
    double wall = 0, cpu = 0;
    struct pollfd watch = {xcb_get_file_descriptor(x), POLLIN, 0};
    while (!shown && now_ms() - start < 60000) {
        xcb_generic_event_t* event;
        while (!shown && (event = xcb_poll_for_event(x)) != NULL) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
                if (map->event == root && !map->override_redirect) {
                    wall = now_ms() - start;
                    cpu = cpu_ms(pid);
                    shown = 1;
                }
            }
            free(event);
        }
        if (shown) break;
        if (xcb_connection_has_error(x)) break;
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "velund-window-timer: %s ended before showing a window\n", argv[1]);
            xcb_disconnect(x);
            return 1;
        }
        if (poll(&watch, 1, 20) < 0 && errno != EINTR) break;
    }
    end_child(pid);
    xcb_disconnect(x);
    if (!shown) {
        fprintf(stderr, "velund-window-timer: %s showed no window\n", argv[1]);
        return 1;
    }
    printf("%.1f %.1f\n", wall, cpu);
    return 0;
}
