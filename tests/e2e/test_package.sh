# Builds the Debian package the way packaging/build-deb.sh does for a player, checks what it
# holds (dpkg-deb -c) and what it says (dpkg-deb -I), runs the ecosystem's validators on it,
# unpacks it into a scratch root with dpkg -x (the machine's own system is left alone) and plays
# the unpacked launcher there with a HOME of its own: the menu shows, a save lands in the
# player's folder, and the unpacked tree is the same before and after.
source "$(dirname "$0")/lib.sh"

for tool in dpkg-deb dpkg-shlibdeps file lintian appstreamcli desktop-file-validate man lexgrog readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing: tools/setup.sh test installs it"
done

# The package's own build folder sits beside the test build, so a rerun only relinks.
build=$(dirname "$E2E_BINARY")/deb
package=$("$E2E_SOURCE/packaging/build-deb.sh" "$build" 2>"$E2E_WORK/build-deb.err") \
  || fail "packaging/build-deb.sh: $(cat "$E2E_WORK/build-deb.err"; tail -n 20 "$build/build-deb.log")"
version=$(sed -n 's/^project(Quendrath VERSION \([0-9.]*\) .*/\1/p' "$E2E_SOURCE/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
[ "$(basename "$package")" = "quendrath_${version}_$(dpkg --print-architecture).deb" ] \
  || fail "the package is named $(basename "$package")"
note "built $package"

# ---------------------------------------------------------------- what the package says
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = quendrath ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: '$(field Maintainer)'"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description: $description"
[ -n "$(head -n 1 <<<"$description")" ] || fail "no short description"
dpkg-deb -I "$package" >"$E2E_WORK/info.txt"
grep -q '^ Depends: ' "$E2E_WORK/info.txt" || fail "no Depends: $(cat "$E2E_WORK/info.txt")"

# Depends must come from the libraries the game links: the package of every NEEDED library.
root="$E2E_WORK/root dir"
dpkg -x "$package" "$root"
depends=$(field Depends)
ldconfig -p >"$E2E_WORK/ldconfig.txt"
while read -r library; do
  path=$(awk -v lib="$library" '$1 == lib && !found {print $NF; found = 1}' "$E2E_WORK/ldconfig.txt")
  [ -n "$path" ] || fail "ldconfig does not know $library"
  # The library's package, through the name the package ships (the link or the file).
  owner=$( (dpkg -S "$path" || dpkg -S "$(readlink -f "$path")") 2>/dev/null | sed -n '1s/:.*//p')
  [ -n "$owner" ] || fail "no package owns $path"
  case ", $depends," in
    *", $owner "* | *", $owner,"*) ;;
    *) fail "the game links $library from $owner, which Depends lacks: $depends" ;;
  esac
done < <(readelf -d "$root/usr/lib/games/quendrath/quendrath" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
note "Depends covers every linked library: $depends"

# ---------------------------------------------------------------- what the package holds
dpkg-deb -c "$package" >"$E2E_WORK/contents.txt"
app=org.quendrath.Quendrath
holds() { grep -qE "^$1 +root/root +[0-9]+ [0-9-]+ [0-9:]+ \./$2\$" "$E2E_WORK/contents.txt" || fail "the package has no $2 ($1)"; }
holds -rwxr-xr-x usr/games/quendrath
holds -rwxr-xr-x usr/lib/games/quendrath/quendrath
for folder in img ttf audio map; do holds drwxr-xr-x "usr/share/games/quendrath/$folder/"; done
holds -rw-r--r-- usr/share/games/quendrath/map/map01.txt
holds -rw-r--r-- usr/share/games/quendrath/ttf/LC-LICENSE.txt
holds -rw-r--r-- "usr/share/applications/$app.desktop"
holds -rw-r--r-- "usr/share/metainfo/$app.metainfo.xml"
for size in 16 32 48 64 128 256; do holds -rw-r--r-- "usr/share/icons/hicolor/${size}x$size/apps/$app.png"; done
holds -rw-r--r-- usr/share/man/man6/quendrath.6.gz
holds -rw-r--r-- usr/share/doc/quendrath/copyright
holds -rw-r--r-- usr/share/doc/quendrath/changelog.gz
strays=$(awk '{print $NF}' "$E2E_WORK/contents.txt" | grep -vE '^\./(usr/?|usr/(games|lib|share)(/.*)?)$' || true)
[ -z "$strays" ] || fail "files outside Debian's places for a game: $strays"
! grep -qE '\./usr/(bin|libexec)/|/save/|/share/quendrath/' "$E2E_WORK/contents.txt" \
  || fail "the plain layout leaked in: $(grep -E '\./usr/(bin|libexec)/|/save/|/share/quendrath/' "$E2E_WORK/contents.txt")"
for size in 16 32 48 64 128 256; do
  icon=icons/hicolor/${size}x$size/apps/$app.png
  cmp -s "$E2E_SOURCE/data/$icon" "$root/usr/share/$icon" || fail "$icon is not the drawn icon"
done
note "contents in Debian's places"

# ---------------------------------------------------------------- the validators
# lintian refuses to run as root unless told; errors fail, the rest is shown.
lintian --allow-root --fail-on error --display-info "$package" >"$E2E_WORK/lintian.txt" 2>&1 \
  || fail "lintian: $(cat "$E2E_WORK/lintian.txt")"
note "lintian: $(grep -c '^[WIXP]:' "$E2E_WORK/lintian.txt" || true) remarks, no errors"
sed 's/^/   /' "$E2E_WORK/lintian.txt"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >"$E2E_WORK/appstream.txt" 2>&1 \
  || fail "appstreamcli: $(cat "$E2E_WORK/appstream.txt")"
desktop-file-validate "$root/usr/share/applications/$app.desktop" >"$E2E_WORK/desktop.txt" 2>&1 \
  || fail "desktop-file-validate: $(cat "$E2E_WORK/desktop.txt")"
[ ! -s "$E2E_WORK/desktop.txt" ] || fail "desktop-file-validate: $(cat "$E2E_WORK/desktop.txt")"
grep -qx 'Categories=Game;RolePlaying;ActionGame;' "$root/usr/share/applications/$app.desktop" \
  || fail "the desktop entry's categories: $(grep Categories "$root/usr/share/applications/$app.desktop")"
manual=$root/usr/share/man/man6/quendrath.6.gz
warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null) || fail "man: $warnings"
[ -z "$warnings" ] || fail "man warns: $warnings"
lexgrog "$manual" >/dev/null || fail "lexgrog finds no NAME in the manual page"
note "appstreamcli, desktop-file-validate, man and lexgrog pass"

# The version is written in several places; all must agree with the package.
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/$app.metainfo.xml" \
  || fail "the metadata's release is not $version"
# (Whole files into variables: grep -q ending a pipe early would fail it under pipefail.)
changelog=$(zcat "$root/usr/share/doc/quendrath/changelog.gz")
[[ "${changelog%%$'\n'*}" == "quendrath ($version) "* ]] \
  || fail "the changelog's last entry is not $version: ${changelog%%$'\n'*}"
page=$(zcat "$manual")
grep -q "^\.TH QUENDRATH 6 .*\"Quendrath $version\"" <<<"$page" || fail "the manual page is not of $version"

# The copyright file is machine-readable: every licence a Files paragraph names has its text.
copyright=$root/usr/share/doc/quendrath/copyright
[ "$(sed -n 1p "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] \
  || fail "the copyright file is not DEP-5"
for licence in MIT CC-BY-4.0 ParaType-Free-Font-License CC0-1.0; do
  grep -qx "License: $licence" "$copyright" || fail "the copyright file lists no $licence"
done
awk '/^Files:/ {files = 1} /^$/ {files = 0} files && /^License:/ {print $2}' "$copyright" | sort -u |
  while read -r licence; do
    # A stand-alone paragraph: the License line opens it, right after a blank line.
    awk -v l="License: $licence" 'prev == "" && $0 == l {found = 1} {prev = $0} END {exit !found}' "$copyright" \
      || fail "the copyright file names $licence without its text"
  done
note "version $version throughout; copyright file in DEP-5 form"

# ---------------------------------------------------------------- playing the unpacked tree
listing() { (cd "$root" && find . -printf '%p %y %m %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
listing >"$E2E_WORK/before.txt"

home="$E2E_WORK/player home"
mkdir -p "$home"
said=$(env HOME="$home" "$root/usr/games/quendrath" --version) || fail "--version through the launcher failed"
[ "$said" = "quendrath $version" ] || fail "the unpacked game says '$said', the package is $version"
[ -n "$E2E_XVFB_PID" ] || start_xvfb
(
  cd /
  exec env -u XDG_DATA_HOME HOME="$home" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$root/usr/games/quendrath"
) >"$E2E_WORK/game.log" 2>&1 &
E2E_GAME_PID=$!
wait_for_window
user=$home/.local/share/quendrath/data
[ "$(readlink "$user/img")" = "$root/usr/share/games/quendrath/img" ] \
  || fail "the player's pictures link to '$(readlink "$user/img")'"

# on_screen PICTURE X Y SHOT: whether PICTURE shows on the screenshot with its top-left at (X, Y).
on_screen() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/screen_match.py" picture "$4" "$1" "$2" "$3" 0.9 >/dev/null; }
img=$root/usr/share/games/quendrath/img
buttons_x=$((400 - $(identify -format '%w' "$img/button_hover.png") / 2))
logo_x=$((400 - $(identify -format '%w' "$img/logo.png") / 2))
# The pointer starts over New game, which shows highlighted; Load (greyed: no save yet) and Exit
# show as drawn.
menu_shown() {
  on_screen "$img/logo.png" "$logo_x" 20 "$1" && on_screen "$img/button_load_off.png" "$buttons_x" 330 "$1" &&
    on_screen "$img/button_exit_n.png" "$buttons_x" 380 "$1"
}
wait_for menu menu_shown
note "the menu shows, drawn from the unpacked tree"

# New game (map 01 shows plain grass in cell (3, 1)), then Esc and the pause menu's Save.
click_at 400 302
close_intro_card
wait_for playing on_screen "$img/texture/1.png" 96 32
press_key Escape
wait_for paused on_screen "$img/button_save_n.png" "$buttons_x" 250
click_at 400 270
click_at 400 190  # slot 1, the first row of Save's list
save=$user/save/save01.txt
deadline=$(deadline_in "$E2E_HANG_SECONDS")
while [ ! -s "$save" ]; do
  before "$deadline" || fail "no save in $save after Save (last screenshot $(shot saved))"
  sleep 0.1
done
note "saved into the player's folder: $save"

close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS after closing the window: $(cat "$E2E_WORK/game.log")"

listing >"$E2E_WORK/after.txt"
diff "$E2E_WORK/before.txt" "$E2E_WORK/after.txt" >&2 || fail "the unpacked tree changed"
note "unpacked tree untouched, status 0"
