#!/usr/bin/env bash
# Installs what is missing and builds Zalvino for Windows x64 into build/windows/:
#   Zalvino/                       the portable folder: zalvino.exe and all it loads, which runs
#                                  from any folder or a USB stick without installing
#   zalvino-VERSION-windows.zip    that folder, zipped
#   zalvino-VERSION-setup.exe      the Japanese installer (packaging/windows/installer.nsi)
# The first run on a machine also builds Qt for Windows from Debian's source package into a
# cache outside the checkout (packaging/windows/build-qt.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build dpkg-dev patch
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    nsis zip imagemagick
)
bash scripts/install-missing.sh windows "${packages[@]}"

qt=$(bash packaging/windows/build-qt.sh)
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
version=$(sed -n 's/^project(Zalvino VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

readonly build=build/windows-build out=build/windows
started=$SECONDS
# A build made with another Qt starts afresh: its CMake cache names that Qt's folder.
if [[ "$(cat "$build/qt-folder" 2>/dev/null)" != "$qt" ]]; then
    rm -rf "$build"
    mkdir -p "$build"
    echo "$qt" >"$build/qt-folder"
fi
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target zalvino --parallel "$jobs"
echo "windows: program built in $((SECONDS - started)) s"

# The portable folder. Qt finds its plugins beside the program; qt.conf tells it that its
# translations are there too.
folder=$out/Zalvino
rm -rf "$out"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/imageformats" "$folder/translations"
mingw_gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$build/zalvino.exe" "$folder/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets,PrintSupport}.dll "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp "$qt"/plugins/imageformats/{qico,qjpeg,qgif}.dll "$folder/imageformats/"
cp "$mingw_gcc/libstdc++-6.dll" "$mingw_gcc/libgcc_s_seh-1.dll" \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$folder/"
cp /usr/share/qt6/translations/qtbase_ja.qm "$folder/translations/"
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$folder/qt.conf"
find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
convert packaging/icons/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/example.zalvino.Zalvino.png \
    "$folder/zalvino.ico"

# Every DLL the program and its plugins load is in the folder, or is Windows' own.
missing=$(find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-objdump -p |
    sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u |
    grep -Eiv '^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|winspool\.drv|msvcrt|ws2_32|winmm|version|netapi32|userenv|mpr|authz|dwmapi|uxtheme|imm32|shcore|shlwapi|wtsapi32|d3d9|d3d11|dxgi|dwrite|api-ms-win-.*)(\.dll)?$' |
    while read -r dll; do find "$folder" -iname "$dll" | grep -q . || echo "$dll"; done)
if [[ -n $missing ]]; then
    echo "windows: the folder lacks $missing" >&2
    exit 1
fi

(cd "$out" && zip -qr9 "zalvino-$version-windows.zip" Zalvino)

# The uninstaller removes the files the installer put there, one by one, and the folders once
# they are empty.
filelist=$build/installed-files.nsh
(
    cd "$folder"
    find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|'
) >"$filelist"
started=$SECONDS
makensis -V2 -DVERSION="$version" -DFOLDER="$(realpath "$folder")" -DFILELIST="$(realpath "$filelist")" \
    -DOUTFILE="$(realpath "$out")/zalvino-$version-setup.exe" packaging/windows/installer.nsi
echo "windows: installer made in $((SECONDS - started)) s"
du -sb "$folder" "$out"/*.zip "$out"/*.exe | awk '{ printf "windows: %s %.1f MB\n", $2, $1 / 1e6 }'
