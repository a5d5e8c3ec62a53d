#!/usr/bin/env python3
"""What ships for Windows is a whole, real Windows program.

    pe_check.py FOLDER VERSION

FOLDER holds the program as it ships (the portable zip unpacked); VERSION
is the four-part version its resource must carry (such as 1.0.0.0).
Checks that every import of every .exe and .dll in it resolves to a DLL in
the program's folder or to a DLL every 64-bit Windows 10 has in System32;
that quorvel.exe is a 64-bit GUI-subsystem program; that its version
resource reads as it should; and that its icon holds every size from 16 to
256 px. Prints each fault and exits 1 if there is one.
"""
import os
import struct
import sys

import pefile

# DLLs of System32 on every 64-bit Windows 10 and later, the API sets
# (api-ms-win-*) being resolved by the loader itself.
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll",
    "d2d1.dll", "d3d9.dll", "d3d11.dll", "d3d12.dll", "dwmapi.dll", "dwrite.dll",
    "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll",
    "netapi32.dll", "ntdll.dll", "ole32.dll", "oleaut32.dll", "opengl32.dll",
    "rpcrt4.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll",
    "ws2_32.dll", "wtsapi32.dll",
}

ICON_SIZES = {16, 24, 32, 48, 64, 128, 256}

faults = []


def fault(msg):
    faults.append(msg)
    print("FAIL:", msg)


def check_imports(folder):
    shipped = {}
    for dirpath, _, files in os.walk(folder):
        for f in files:
            if f.lower().endswith((".exe", ".dll")):
                shipped[os.path.join(dirpath, f)] = f.lower()
    if not any(name == "quorvel.exe" for name in shipped.values()):
        fault(f"no quorvel.exe in {folder}")
    # The loader looks in the program's folder (plugins in sub-folders are
    # loaded by Qt from there too), then in System32.
    beside = {name for path, name in shipped.items() if os.path.dirname(path) == folder}
    for path, name in sorted(shipped.items()):
        pe = pefile.PE(path, fast_load=True)
        pe.parse_data_directories(
            directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
        if pe.FILE_HEADER.Machine != pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]:
            fault(f"{os.path.relpath(path, folder)} is not a 64-bit x86 file")
        for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []):
            dll = entry.dll.decode().lower()
            if dll in beside or dll in SYSTEM_DLLS or dll.startswith("api-ms-win-"):
                continue
            fault(f"{os.path.relpath(path, folder)} imports {dll}, which is neither shipped "
                  "beside quorvel.exe nor a Windows system DLL")
        pe.close()
    return len(shipped)


def string_table(pe):
    table = {}
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for st in getattr(entry, "StringTable", []):
                for k, v in st.entries.items():
                    table[k.decode()] = v.decode()
    return table


def icon_sizes(pe):
    """The sizes in the icon group resources, 0 in the file meaning 256."""
    sizes = set()
    rt_group_icon = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for rtype in resources.entries if resources else []:
        if rtype.id != rt_group_icon:
            continue
        for name in rtype.directory.entries:
            for lang in name.directory.entries:
                data = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                _, _, count = struct.unpack_from("<HHH", data, 0)
                for i in range(count):
                    width, height = struct.unpack_from("<BB", data, 6 + 14 * i)
                    if width == height:
                        sizes.add(width or 256)
    return sizes


def check_program(exe, version):
    pe = pefile.PE(exe)
    if pe.OPTIONAL_HEADER.Subsystem != pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]:
        fault(f"quorvel.exe has subsystem {pe.OPTIONAL_HEADER.Subsystem}, not the GUI subsystem")
    strings = string_table(pe)
    want = {
        "FileVersion": version,
        "ProductVersion": version,
        "ProductName": "Quorvel",
        "CompanyName": "Quorvel developers",
    }
    for key, value in want.items():
        if strings.get(key) != value:
            fault(f"version resource {key} is {strings.get(key)!r}, not {value!r}")
    if "GPL-3.0-or-later" not in strings.get("LegalCopyright", ""):
        fault(f"LegalCopyright {strings.get('LegalCopyright')!r} names no GPL-3.0-or-later")
    if not strings.get("FileDescription", "").strip():
        fault("the version resource has no FileDescription")
    parts = [int(p) for p in version.split(".")]
    fixed = getattr(pe, "VS_FIXEDFILEINFO", [None])[0]
    if fixed is None:
        fault("no fixed version information")
    else:
        for field in ("File", "Product"):
            ms = getattr(fixed, field + "VersionMS")
            ls = getattr(fixed, field + "VersionLS")
            got = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
            if got != parts:
                fault(f"fixed {field}Version is {'.'.join(map(str, got))}, not {version}")
    sizes = icon_sizes(pe)
    if not ICON_SIZES <= sizes:
        fault(f"the icon has sizes {sorted(sizes)}, missing {sorted(ICON_SIZES - sizes)}")


def main():
    folder, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    n = check_imports(folder)
    exe = os.path.join(folder, "quorvel.exe")
    if os.path.exists(exe):
        check_program(exe, version)
    if faults:
        return 1
    print(f"PASS: {n} PE files, every import resolved; quorvel.exe GUI, version {version}, icon")
    return 0


if __name__ == "__main__":
    sys.exit(main())
