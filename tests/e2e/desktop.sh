# shellcheck shell=bash
# A private desktop for a journey: Orvik installed in a scratch folder, a screen with a window manager, an
# ordinary user with empty settings, and that user's hands and eyes.

readonly patience=90 # seconds for any one thing to happen
readonly screen_width=1024 screen_height=768
readonly main_window='ORVIK - flexible job-shop scheduling system'

### Steps, waiting and failing

step() {
    current_step=$1
    printf '%4d s  %s\n' "$SECONDS" "$1"
}

fail() {
    local frame
    {
        echo "FAILED in the step \"$current_step\": $1"
        for ((frame = 1; frame < ${#FUNCNAME[@]}; ++frame)); do
            echo "    at ${BASH_SOURCE[frame]##*/}:${BASH_LINENO[frame - 1]}"
        done
        [[ -z ${DISPLAY:-} ]] || echo "The window with the focus: \"$(focused_title)\""
        if cp "$scratch/Xvfb_screen0" "$last_screen" 2>/dev/null; then
            echo "The screen: $last_screen"
        fi
        tail -v -n 60 "$scratch"/*.log
    } >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        if [[ -n $workbench ]] && has_ended "$workbench"; then
            fail "the workbench ended while we waited for $what"
        fi
        ((SECONDS < deadline)) || fail "waited $patience s for $what"
        sleep 0.05
    done
}

# prints TEXT COMMAND...
prints() { [[ $("${@:2}") == "$1" ]]; }

# expect_text WHAT EXPECTED ACTUAL
expect_text() {
    [[ $2 == "$3" ]] ||
        fail "$1 is not as expected:"$'\n'"$(diff -u -L expected -L actual <(echo "$2") <(echo "$3") || :)"
}

### Processes

has_ended() { ! kill -0 "$1" 2>/dev/null; }

# The processes that run an installed program.
installed_processes() {
    { "${as_user[@]}" find /proc/[0-9]*/exe -maxdepth 0 -lname "$prefix/*" 2>/dev/null || :; } | cut -d/ -f3
}

# open_desktop BUILD-FOLDER CMAKE
open_desktop() {
    umask 022
    unset DISPLAY DESTDIR
    export LC_ALL=C.UTF-8
    scratch=$(realpath "$(mktemp -d -t orvik-journey-XXXXXX)")
    prefix=$scratch/prefix home=$scratch/home last_screen=$1/failed_journey.xwd
    workbench='' services=() as_user=()
    trap close_desktop EXIT
    trap 'fail "\"$BASH_COMMAND\" failed"' ERR
    rm -f "$last_screen"

    # The user may have no right to read the build folder.
    "$2" --install "$1" --prefix "$prefix" >/dev/null
    # The desktop entry starts this installation and shows its icon, even when another is installed at once.
    local entry=$prefix/share/applications/orvik.desktop
    grep -qxF "Exec=\"$prefix/bin/Mirel\" %f" "$entry"
    grep -qxF "Icon=$prefix/share/icons/hicolor/scalable/apps/orvik.svg" "$entry"
    test -f "$prefix/share/icons/hicolor/scalable/apps/orvik.svg"
    chmod 755 "$scratch"
    mkdir -m 700 "$home" "$scratch/run"
    start_screen
    if ((EUID == 0)); then
        chown nobody: "$home" "$scratch/run" "$XAUTHORITY"
        as_user=(setpriv --reuid nobody --regid "$(id -g nobody)" --clear-groups)
    fi
}

# "--pdeathsig" ends a child even when this script is killed outright.
start_screen() {
    local cookie
    cookie=$(mcookie)
    export XAUTHORITY=$scratch/xauthority
    touch "$XAUTHORITY"
    xauth add :0 . "$cookie" # The server takes the cookie whichever display it is listed for.

    # Without "-r", a key repeats when a busy machine is late in releasing it.
    setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -r -noreset \
        -nolisten tcp -auth "$XAUTHORITY" -fbdir "$scratch" 3>"$scratch/display" &>"$scratch/Xvfb.log" &
    services+=($!)
    await "Xvfb to find a free display" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    xauth add "$DISPLAY" . "$cookie"

    setpriv --pdeathsig KILL env -i PATH="$PATH" HOME="$scratch" DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" \
        openbox --sm-disable --startup "touch '$scratch/managed'" &>"$scratch/openbox.log" &
    services+=($!)
    await "the window manager" test -e "$scratch/managed"
    park_pointer
}

close_desktop() {
    trap - ERR
    set +e
    # shellcheck disable=SC2046,SC2086
    kill -KILL $workbench $(installed_processes) 2>/dev/null
    kill "${services[@]}" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}

# The arguments that the workbench starts with, a file in the user's home for one.
command_line=()

# Nothing of the caller's desktop reaches the workbench, least of all a real printer.
start_workbench() {
    env -i -C "$home" PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" \
        XDG_CONFIG_DIRS="$scratch/no-settings" XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/run" \
        CUPS_SERVER="$scratch/no-printers" DBUS_SESSION_BUS_ADDRESS=disabled: \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        "${as_user[@]}" setpriv --pdeathsig KILL "$prefix/bin/Mirel" "${command_line[@]}" &>>"$scratch/Mirel.log" &
    workbench=$!
}

await_clean_exit() {
    local status=0
    await "the workbench to end" has_ended "$workbench"
    wait "$workbench" || status=$?
    workbench=''
    ((status == 0)) || fail "the workbench ended with the exit code $status"
    await "all that the workbench started to end" prints '' installed_processes
}

### Windows, keys and the mouse

focused_window() { xdotool getwindowfocus 2>/dev/null || :; }
focused_title() { xdotool getwindowfocus getwindowname 2>/dev/null || :; }
has_lost_focus() { [[ $(focused_window) != "$1" ]]; }

await_window() { await "the window \"$1\"" prints "$1" focused_title; }

press() { xdotool key "$@"; }
write() { xdotool type -- "$1"; }

# fill MNEMONIC TEXT...: replaces the text of each of these fields.
fill() {
    while (($#)); do
        press "alt+$1"
        write "$2"
        shift 2
    done
}

# Presses Enter and sees the dialog go, so that it is not taken for a next one of the same title.
accept() {
    local dialog
    dialog=$(focused_window)
    press Return
    await "the dialog to close" has_lost_focus "$dialog"
}

# A pointer that rests where a menu opens would choose among its items.
park_pointer() { xdotool mousemove $((screen_width - 1)) $((screen_height - 1)); }

### Pixels. A colour is written RRGGBB, in lower case. The pointer is part of the picture.

# A line for each row of the screen, with " RRGGBB" for each pixel. The pixels end Xvfb's file.
screen_rows() {
    tail -c $((screen_width * screen_height * 4)) "$scratch/Xvfb_screen0" |
        od -An -v -tx4 --endian=little -w$((screen_width * 4)) | sed 's/ ../ /g'
}

# colour_at X Y
colour_at() { screen_rows | awk -v x="$1" -v y="$2" 'NR == y + 1 { print $(x + 1) }'; }

# find_row COLOUR...: in the topmost row that has all the colours, "X Y" of the first pixel of each, a line
# for each colour. Fails when there is no such row.
find_row() {
    screen_rows | awk -v list="$*" '
        BEGIN { count = split(list, colours) }
        !found {
            for (i = 1; i <= count; ++i)
                if (!(at[i] = index($0, colours[i])))
                    next
            for (i = 1; i <= count; ++i)
                print int(at[i] / 7), NR - 1
            found = 1
        }
        END { exit !found }'
}

shows_side_by_side() { find_row "$@" >/dev/null; }

# A digest of the whole screen as it is now.
screen_digest() { md5sum <"$scratch/Xvfb_screen0"; }

# has_settled_since DIGEST: whether the screen has changed since it had that digest, and then stayed the same
# for a moment.
has_settled_since() {
    local now
    now=$(screen_digest)
    [[ $now != "$1" ]] || return 1
    sleep 0.3
    [[ $(screen_digest) == "$now" ]]
}

# shows_area COLOUR WIDTH HEIGHT: whether that many rows have a stretch of the colour that is that wide.
shows_area() {
    local stretch
    printf -v stretch '%*s' "$2" ''
    (($(screen_rows | grep -cF "${stretch// / $1}") >= $3))
}

### The workbench's menus, files and printouts

# menu MNEMONIC KEY...
menu() {
    await_window "$main_window"
    press "alt+$1" "${@:2}"
}

quit() {
    menu w x
    await_clean_exit
}

# print_window PLACE TITLE FILE: the place is that in the Window menu.
print_window() {
    menu n "$1"
    menu f p
    await_window "Print: $2"
    accept
    await_window 'Print to File'
    write "$3"
    accept
    await "the whole of $3" is_whole_pdf "$3"
}

squeeze() { tr -d '\r\f' | awk 'NF { $1 = $1; print }'; }
saved_text() { squeeze <"$home/$1"; }
is_whole_pdf() { pdfinfo "$home/$1" &>/dev/null; }
pdf_text() { pdftotext -layout "$home/$1" - | squeeze; }

# saved_records FILE KEY FIELD...: a line for each record, with its ID and the values of these fields.
saved_records() {
    saved_text "$1" | awk -F ': ' -v key="$2" -v fields=" ${*:3} " '
        $1 == key { printf "%s%s:", (records++ ? "\n" : ""), $2 }
        index(fields, " " $1 " ") { printf " %s", $2 }'
}

# printed_values SCHEDULE: its objective values in the printed Log Book, after the running time.
printed_values() {
    pdf_text log.pdf | awk -v id="$1" 'index($0, id) == 1 { print substr($0, length(id) + 1) }' | xargs |
        cut -d ' ' -f 2-
}
