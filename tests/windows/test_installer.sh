# The Windows installer under Wine, silent as a script runs it: it installs the game for the
# current user with a Start-menu entry, and its uninstaller takes away what it installed and
# leaves the player's saves and settings in %APPDATA%\Quendrath.
#   bash tests/windows/test_installer.sh build-windows/quendrath-<version>-windows-x86_64-installer.exe
# tools/windows.sh runs it with WINEPREFIX and USER set to its prefix and user.
set -euo pipefail
installer=$(realpath "${1:?usage: $0 installer.exe}")
: "${WINEPREFIX:?the Wine prefix to run in}"
fail() { echo "FAIL: $*" >&2; exit 1; }
user_folder=$WINEPREFIX/drive_c/users/$USER
installed=$user_folder/AppData/Local/Programs/Quendrath
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quendrath.lnk"
players=$user_folder/AppData/Roaming/Quendrath
rm -rf "$installed" "$shortcut"

wine "$installer" /S
wineserver -w
for file in quendrath.exe SDL2.dll SDL2_image.dll SDL2_ttf.dll SDL2_mixer.dll README.txt uninstall.exe \
  data/ttf/LC.ttf data/map/map01.txt data/img/icon.png licenses/quendrath.txt; do
  [ -f "$installed/$file" ] || fail "the installer put no $file into $installed"
done
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendrath' /v UninstallString \
  2>/dev/null | grep -q 'uninstall.exe' || fail "no entry in the list of programs"
echo "installed into $installed, with a Start-menu entry"

# A save and settings of the player's, as the game leaves them.
mkdir -p "$players"
printf '%s' "300 300 01 10 75 440 5 200 200 5 " >"$players/save01.txt"
printf 'music_volume = 40\n' >"$players/settings.ini"
cp "$players/save01.txt" "$players/expected-save"

wine "$installed/uninstall.exe" /S
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left: $(find "$installed" | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
cmp -s "$players/save01.txt" "$players/expected-save" || fail "the uninstaller changed the save"
[ -f "$players/settings.ini" ] || fail "the uninstaller removed the settings"
rm -f "$players/expected-save" "$players/settings.ini"
echo "windows installer: passed (the uninstaller left the player's save and settings)"
