# Sourced by every script that runs the program on a private X server.
#
# start_virtual_display [screen]
#     Starts Xvfb (screen "WIDTHxHEIGHTxDEPTH", 1024x768x24 unless given) on a
#     display number the server picks itself and reports through -displayfd,
#     so two runs at the same time never collide. Exports DISPLAY and sets
#     virtual_display_pid; the caller kills that process when done. Fails when
#     no server came up within five seconds.
#
# client_area_top WINDOW BUILD
#     Where the window's client area starts below its menu bar, in the
#     window's coordinates: the client area's height is fixed (CMake writes it
#     to client-area.sh in the build folder BUILD) and the menu bar takes what
#     is left above it.
#
# title_picture_size, title_picture_x, title_picture_y, title_picture_centre
#     The title picture's place in the client area; its centre as "X Y".

title_picture_size=220x239
title_picture_x=7
title_picture_y=5
title_picture_centre="117 125"

start_virtual_display() {
    local screen=${1:-1024x768x24} number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number_file" 2>/dev/null &
    virtual_display_pid=$!
    for _ in $(seq 50); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$number_file" ]; then
        rm -f "$number_file"
        return 1
    fi
    DISPLAY=:$(cat "$number_file")
    export DISPLAY
    rm -f "$number_file"
}

client_area_top() {
    local height client_width client_height
    source "$2/client-area.sh"
    height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
    echo $((height - client_height))
}
