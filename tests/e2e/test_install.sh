# Installs the game into a temporary prefix and plays it from there the way a player would:
# the launcher runs with its own HOME, makes the per-user folder, the window opens, a save from
# the pause menu lands in that folder, and the installed tree is the same before and after.
source "$(dirname "$0")/lib.sh"

build=$(dirname "$E2E_BINARY")
# The blanks check that the launcher quotes its paths.
prefix="$E2E_WORK/pre fix"
cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" || fail "install: $(cat "$E2E_WORK/install.log")"

app=org.quendrath.Quendrath
for path in bin/quendrath libexec/quendrath/quendrath share/applications/$app.desktop \
    share/metainfo/$app.metainfo.xml share/man/man6/quendrath.6.gz share/doc/quendrath/copyright; do
  [ -f "$prefix/$path" ] || fail "$path is not installed"
done
[ -x "$prefix/bin/quendrath" ] || fail "the launcher is not executable"
for folder in img ttf audio map; do
  [ -d "$prefix/share/quendrath/$folder" ] || fail "share/quendrath/$folder is not installed"
done
[ ! -e "$prefix/share/quendrath/save" ] || fail "a save folder is installed"
cmp -s "$E2E_SOURCE/data/map/map01.txt" "$prefix/share/quendrath/map/map01.txt" || fail "map01 differs"
# The metadata tells a software centre what the game has: the gamepad and both languages.
metainfo="$prefix/share/metainfo/$app.metainfo.xml"
for fact in '<control>gamepad</control>' '<lang>ru</lang>' '<lang>en</lang>'; do
  grep -qF "$fact" "$metainfo" || fail "the metadata lacks $fact"
done
grep -qx 'Categories=Game;RolePlaying;ActionGame;' "$prefix/share/applications/$app.desktop" \
  || fail "the desktop entry has no game categories"
for size in 16 32 48 64 128 256; do
  icon=icons/hicolor/${size}x$size/apps/$app.png
  cmp -s "$E2E_SOURCE/data/$icon" "$prefix/share/$icon" || fail "share/$icon is not the drawn icon"
done
grep -qF "'../libexec/quendrath/quendrath'" "$prefix/bin/quendrath" \
  || fail "the launcher does not name the installed game: $(grep -n libexec "$prefix/bin/quendrath")"
note "installed into $prefix"

# What the installed tree holds, links and modes included, so any write into it shows.
listing() { (cd "$prefix" && find . -printf '%p %y %m %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
listing >"$E2E_WORK/before.txt"

# --help and --version answer without making the player's folder, and the help does not send
# the player to a data/ folder.
fresh="$E2E_WORK/fresh home"
mkdir -p "$fresh"
for option in --help --version; do
  answer=$(cd / && env -u XDG_DATA_HOME HOME="$fresh" "$prefix/bin/quendrath" "$option") || fail "$option failed"
  [ -n "$answer" ] || fail "$option printed nothing"
  [ -z "$(ls -A "$fresh")" ] || fail "$option made $(ls -A "$fresh") in the player's home"
done
help=$(cd / && HOME="$fresh" "$prefix/bin/quendrath" --help)
case $help in *data/*) fail "the launcher's --help speaks of data/: $help" ;; esac
note "--help and --version leave the player's home alone"

# A player whose per-user folder holds a link left by an older install.
home="$E2E_WORK/home dir"
user="$E2E_WORK/xdg data/quendrath"
mkdir -p "$home" "$user/data"
ln -s /nonexistent/old/map "$user/data/map"

# start_launcher ENV...: the installed launcher, started from / with the given environment.
start_launcher() {
  [ -n "$E2E_XVFB_PID" ] || start_xvfb
  (
    cd /
    exec env "$@" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$prefix/bin/quendrath"
  ) >"$E2E_WORK/game.log" 2>&1 &
  E2E_GAME_PID=$!
  E2E_STATUS=
  wait_for_window
}

start_launcher HOME="$home" XDG_DATA_HOME="$E2E_WORK/xdg data"
for folder in img ttf audio map; do
  [ "$(readlink "$user/data/$folder")" = "$prefix/share/quendrath/$folder" ] \
    || fail "data/$folder links to '$(readlink "$user/data/$folder")'"
done
if [ ! -d "$user/data/save" ] || [ -L "$user/data/save" ]; then fail "no save folder of the player's own"; fi
note "per-user folder $user made"

# picture_at PICTURE X Y FILE: whether PICTURE shows on the screenshot with its top-left corner
# at (X, Y), judged by its opaque pixels.
picture_at() {
  /usr/bin/python3 - "$1" "$4" "$2" "$3" <<'EOF'
import sys
from PIL import Image
picture = Image.open(sys.argv[1]).convert("RGBA")
screen = Image.open(sys.argv[2]).convert("RGB")
left, top = int(sys.argv[3]), int(sys.argv[4])
opaque = matching = 0
for y in range(picture.height):
    for x in range(picture.width):
        r, g, b, a = picture.getpixel((x, y))
        if a < 255:
            continue
        opaque += 1
        sr, sg, sb = screen.getpixel((left + x, top + y))
        matching += abs(sr - r) <= 8 and abs(sg - g) <= 8 and abs(sb - b) <= 8
sys.exit(0 if opaque and matching >= 0.9 * opaque else 1)
EOF
}

# New game; map 01 shows plain grass in cell (3, 1). Then Esc and the pause menu's Save.
img=$prefix/share/quendrath/img
click_at 400 302
close_intro_card
wait_for playing picture_at "$img/texture/1.png" 96 32
press_key Escape
wait_for paused picture_at "$img/button_save_n.png" 290 250
click_at 400 270
click_at 400 190  # slot 1, the first row of Save's list
save=$user/data/save/save01.txt
deadline=$(deadline_in "$E2E_HANG_SECONDS")
while [ ! -s "$save" ]; do
  before "$deadline" || fail "no save in $save after Save (last screenshot $(shot saved))"
  sleep 0.1
done
note "saved: $(head -c 60 "$save" | tr '\n' ' ')"
[ ! -e "$home/.local/share/quendrath" ] || fail "the launcher used HOME although XDG_DATA_HOME is set"

close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window: $(cat "$E2E_WORK/game.log")"
note "closed, status 0"

# Without XDG_DATA_HOME the folder is under HOME, and a second player keeps a save of their own.
other="$E2E_WORK/other player"
mkdir -p "$other"
start_launcher -u XDG_DATA_HOME HOME="$other"
[ -L "$other/.local/share/quendrath/data/img" ] || fail "no per-user folder under HOME/.local/share"
[ ! -e "$other/.local/share/quendrath/data/save/save01.txt" ] || fail "the second player sees a save"
close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS for the second player"
note "second player's folder under HOME/.local/share, no save there"

# refused MESSAGE ENV...: the launcher stops with MESSAGE in this environment and makes nothing.
refused() {
  local expected=$1 message status
  shift
  set +e
  message=$(cd "$E2E_WORK" && env "$@" "$prefix/bin/quendrath" 2>&1)
  status=$?
  set -e
  [ "$status" != 0 ] || fail "$*: the launcher ran"
  case $message in *"$expected"*) ;; *) fail "$*: said '$message'" ;; esac
  if [ -e "$E2E_WORK/relative" ] || [ -e "$E2E_WORK/relative-home" ]; then fail "$*: made a folder"; fi
}
refused "not an absolute path" XDG_DATA_HOME=relative/share HOME="$home"
refused "not an absolute path" XDG_DATA_HOME= HOME=relative-home
refused "no folder for the save" -u XDG_DATA_HOME -u HOME
note "relative per-user folders refused"

listing >"$E2E_WORK/after.txt"
diff "$E2E_WORK/before.txt" "$E2E_WORK/after.txt" >&2 || fail "the installed tree changed"
note "installed tree untouched"

# Packagers install with DESTDIR: the files go under it, and the launcher names nothing of it.
stage=$E2E_WORK/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$E2E_WORK/destdir.log"
! grep -qF "$stage" "$stage/usr/bin/quendrath" || fail "DESTDIR leaked into the launcher"
grep -qF "'../share/quendrath'" "$stage/usr/bin/quendrath" || fail "the launcher misses share/quendrath"
[ -f "$stage/usr/share/quendrath/map/map01.txt" ] || fail "nothing staged under DESTDIR"
note "DESTDIR install staged under $stage"
