// The start-up time of the windows as it is measured: starts a program and prints the
// milliseconds until a top-level window named argv[1] that is not a splash screen is mapped.
// Not part of the build (it needs the Xlib headers, libx11-dev):
//   cc -O2 -o czas-startu bench/gui/CzasStartu.c -lX11
//   DISPLAY=:64 MERKAT_HOME=ROOT ./czas-startu "Merkat - MK" build-rel/src/gui/merkat
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
static double teraz(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
static int splash(Display* d, Window w) {
    Atom typ = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False),
         sp = XInternAtom(d, "_NET_WM_WINDOW_TYPE_SPLASH", False);
    Atom at;
    int f;
    unsigned long n, b;
    unsigned char* p = NULL;
    int wynik = 0;
    if (XGetWindowProperty(d, w, typ, 0, 16, False, XA_ATOM, &at, &f, &n, &b, &p) == Success && p) {
        for (unsigned long i = 0; i < n; i++)
            if (((Atom*)p)[i] == sp)
                wynik = 1;
        XFree(p);
    }
    return wynik;
}
int main(int argc, char** argv) {
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    double t0 = teraz();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) {
            char* n = NULL;
            if (XFetchName(d, e.xmap.window, &n) && n) {
                int s = splash(d, e.xmap.window);
                if (getenv("CZASOKNA_SLAD"))
                    fprintf(stderr, "map %s splash=%d %.1f\n", n, s, teraz() - t0);
                if (!s && strcmp(n, argv[1]) == 0) {
                    printf("%.1f\n", teraz() - t0);
                    fflush(stdout);
                    XFree(n);
                    break;
                }
                XFree(n);
            }
        }
    }
    kill(pid, SIGTERM);
    int st;
    waitpid(pid, &st, 0);
    return 0;
}
