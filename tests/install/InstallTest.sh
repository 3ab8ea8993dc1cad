#!/usr/bin/env bash
# Installs a build into a fresh prefix, as `make install PREFIX=...` does, and checks what a
# desktop and a user meet there: the menu entry, the chord-file type, the icon and the AppStream
# description are valid and agree with each other, and the installed programs find their data
# under share/tonevane.
# Usage: InstallTest.sh BUILD-FOLDER SOURCE-FOLDER
set -u
build=$1
source=$2
unset TONEVANE_HOME TONEVANE_MIDI_LOG

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
share=$prefix/share
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "== cmake --install into $prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

echo "== the programs and the program folder"
for program in tonevane tonevane-data; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
folder=$share/tonevane
# Every shipped data file, as shipped; and every other file of the build's program folder (the
# drawn guitar) beside them.
while IFS= read -r file; do
    cmp -s "$source/data/$file" "$folder/$file" || fail "share/tonevane/$file differs from data/$file"
done < <(cd "$source/data" && find . -type f | sed 's|^\./||')
while IFS= read -r file; do
    [ -f "$folder/$file" ] || fail "share/tonevane/$file is missing (the build made bin/$file)"
done < <(cd "$build/bin" && find . -type f ! -perm -u+x | sed 's|^\./||')

echo "== the menu entry"
desktop=$(ls "$share"/applications/*.desktop 2>/dev/null)
if [ "$(echo "$desktop" | wc -w)" -ne 1 ]; then
    fail "share/applications holds not exactly one .desktop file: $desktop"
    exit 1
fi
desktop_id=$(basename "$desktop" .desktop)
validation=$(desktop-file-validate "$desktop" 2>&1)
status=$?
echo "$validation"
if [ $status -ne 0 ] || echo "$validation" | grep -q ': error:'; then fail "desktop-file-validate"; fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(entry Exec)
[ "$exec_line" = "tonevane %f" ] || fail "Exec is '$exec_line', not 'tonevane %f'"
case ";$(entry Categories)" in
    *";AudioVideo;Audio;Music;Education;"*) ;;
    *) fail "Categories is '$(entry Categories)'" ;;
esac

echo "== the chord-file type"
mime_type=$(entry MimeType | tr -d ';')
grep -q "<mime-type type=\"$mime_type\">" "$share"/mime/packages/*.xml ||
    fail "no shared-mime-info file defines the entry's MimeType $mime_type"
if update-mime-database "$share/mime" 2>"$work/mime.log"; then
    grep -qx "[0-9]*:$mime_type:\*\.tvn" "$share/mime/globs2" ||
        fail "update-mime-database does not map *.tvn to $mime_type"
else
    cat "$work/mime.log"
    fail "update-mime-database"
fi

echo "== the icon"
icon=$(entry Icon)
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
        fail "icons/hicolor/${size}x${size}/apps/$icon.png is not a $size x $size PNG"
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$icon.svg" 2>/dev/null ||
    fail "icons/hicolor/scalable/apps/$icon.svg is not an SVG"

echo "== the AppStream description"
metainfo=$share/metainfo/$desktop_id.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net"
    grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $desktop_id.desktop"
    grep -q "<mediatype>$mime_type</mediatype>" "$metainfo" || fail "the metainfo does not provide $mime_type"
    release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    version=$("$prefix/bin/tonevane" --version)
    [ "$version" = "tonevane $release" ] ||
        fail "the newest release in the metainfo is '$release', the program says '$version'"
else
    fail "share/metainfo/$desktop_id.metainfo.xml is missing"
fi

echo "== tonevane-data check reads share/tonevane"
"$prefix/bin/tonevane-data" check || fail "tonevane-data check"
mv "$folder" "$folder.away"
"$prefix/bin/tonevane-data" check >/dev/null 2>&1 && fail "tonevane-data check passes without share/tonevane"
mv "$folder.away" "$folder"

echo "== the menu entry's command starts the installed program"
# A user of its own: settings, user data and the MIDI log go to the test's folder. The program
# sends its instrument once start-up has read its data files (it asks about missing ones
# first and waits for an answer), then waits at the demonstration question.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen TONEVANE_MIDI_LOG=$work/midi.log
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
command=${exec_line% %f}
(cd "$HOME" && PATH="$prefix/bin:$PATH" exec $command) >"$work/tonevane.out" 2>&1 &
pid=$!
for _ in $(seq 600); do
    grep -qE '^t=[0-9]+ms CC 19$' "$work/midi.log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -qE '^t=[0-9]+ms CC 19$' "$work/midi.log" 2>/dev/null; then
    cat "$work/tonevane.out" "$work/midi.log" 2>/dev/null
    fail "the installed program did not get through start-up"
fi
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the installed program ended after start-up: $(cat "$work/tonevane.out")"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the installed program and its desktop files are in order"
