# quendrath.exe's resources read back from the built file with wrestool (Debian's icoutils): the
# icon holds the desktop icons of data/icons/ at 16 to 256 pixels, pixel for pixel; the version
# information names the project's version; the manifest asks for per-monitor DPI awareness
# (v2), UTF-8 as the code page and names Windows 7 to 11.
#   bash tests/windows/test_resources.sh build-windows/build/quendrath.exe
set -euo pipefail
exe=$(realpath "${1:?usage: $0 quendrath.exe}")
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/quendrath-resources.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^project(Quendrath VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")

wrestool -x --type=group_icon "$exe" >"$work/icon.ico" 2>/dev/null || fail "no icon in $exe"
wrestool -x --raw --type=16 "$exe" >"$work/version.bin" 2>/dev/null || fail "no version information in $exe"
wrestool -x --raw --type=24 "$exe" >"$work/manifest.xml" 2>/dev/null || fail "no manifest in $exe"
[ -s "$work/icon.ico" ] && [ -s "$work/version.bin" ] && [ -s "$work/manifest.xml" ] ||
  fail "a resource is missing: $(wrestool -l "$exe" 2>&1)"

# Each size as icotool takes it out again, against the PNG it was packed from.
(cd "$work" && icotool -x icon.ico) || fail "icotool cannot read the icon"
for size in 16 32 48 64 128 256; do
  png=$(ls "$work"/icon_*_"${size}x${size}x32.png" 2>/dev/null | head -n 1)
  [ -n "$png" ] || fail "the icon has no ${size} x ${size} image: $(icotool -l "$work/icon.ico")"
  compare -metric AE "$png" "$source/data/icons/hicolor/${size}x${size}/apps/org.quendrath.Quendrath.png" null: 2>"$work/ae" ||
    fail "the ${size}-pixel icon differs from data/icons/ in $(cat "$work/ae") pixels"
done

/usr/bin/python3 - "$work/version.bin" "$work/manifest.xml" "$version" <<'PY' || exit 1
import struct, sys
import xml.etree.ElementTree as ET

version_bin, manifest, version = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []
data = open(version_bin, 'rb').read()
# VS_FIXEDFILEINFO starts with its signature; the versions are two pairs of 16-bit words.
at = data.find(struct.pack('<I', 0xFEEF04BD))
if at < 0:
    failures.append('the version information has no fixed part')
else:
    ms, ls, pms, pls = struct.unpack('<IIII', data[at + 8:at + 24])
    fixed = f'{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}'
    if fixed != version or f'{pms >> 16}.{pms & 0xFFFF}.{pls >> 16}' != version:
        failures.append(f'the fixed file version is {fixed}, the project is {version}')
text = data.decode('utf-16-le', errors='replace')
for name in ('FileVersion', 'ProductVersion'):
    if f'{name}\0{version}\0' not in text.replace('\0\0', '\0'):
        failures.append(f'{name} does not say {version}')
for name, value in (('ProductName', 'Quendrath'), ('OriginalFilename', 'quendrath.exe')):
    if f'{name}\0{value}\0' not in text.replace('\0\0', '\0'):
        failures.append(f'{name} is not {value}')

root = ET.parse(manifest).getroot()
def values(tag):
    return [e.text.strip() for e in root.iter() if e.tag.endswith('}' + tag) and e.text]
if values('dpiAwareness') != ['PerMonitorV2']:
    failures.append(f'dpiAwareness is {values("dpiAwareness")}')
if values('activeCodePage') != ['UTF-8']:
    failures.append(f'activeCodePage is {values("activeCodePage")}')
supported = {e.get('Id') for e in root.iter() if e.tag.endswith('}supportedOS')}
windows = {'{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}': '10 and 11', '{1f676c76-80e1-4239-95bb-83d0f6d0da78}': '8.1',
           '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}': '8', '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}': '7'}
for id_, name in windows.items():
    if id_ not in supported:
        failures.append(f'the manifest does not name Windows {name}')
identity = [e for e in root.iter() if e.tag.endswith('}assemblyIdentity')]
if not identity or identity[0].get('version') != version + '.0':
    failures.append('the manifest\'s assembly version is not the project\'s')
for failure in failures:
    print('FAIL: ' + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
PY
echo "quendrath.exe holds the icon at 16 to 256 pixels, version $version and the manifest"
