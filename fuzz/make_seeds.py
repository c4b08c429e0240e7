#!/usr/bin/env python3
"""Writes the structured seed inputs of the fuzz targets into fuzz/corpus/: a small index and series
pair for planet_series, small atlas files for atlas, and a complete small degree-symbol file. The
other seeds are excerpts of data/ or hand-written. Run from anywhere: python3 fuzz/make_seeds.py"""
import pathlib
import struct

corpus = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    (corpus / target).mkdir(parents=True, exist_ok=True)
    (corpus / target / name).write_bytes(data)


def provider_tail(*fields):
    """Bytes that FuzzedDataProvider's integral reads take from the end of the input, first read last."""
    return b"".join(reversed(fields))


def planet_series():
    # Every coordinate of bodies 2..10 has one term of power 0: body b's terms are 3 (b - 2) + 1.. + 3.
    rows = [f"1,{c},0,0,0,0,0,0,0" for c in (1, 2, 3)]
    for b in range(2, 11):
        for c in (1, 2, 3):
            rows.append(f"{b},{c},{3 * (b - 2) + c},1,0,0,0,0,0")
    index = ("\n".join(rows) + "\n").encode()
    terms = b"".join(struct.pack("<3d", 1e-3 * k, 0.5, 100.0 + k) for k in range(27))
    tail = provider_tail(b"\x01", b"\x03", struct.pack("<Q", 1 << 62))  # own index, body 5, tau near 0
    write("planet_series", "own_index", index + b"\\;" + terms + tail)


def atlas_file(places, zones=("Europe/Paris", "America/Sao_Paulo"), regions=(("FR", "Ile-de-France"), ("BR", "Sao Paulo"))):
    names = [p[0].encode() for p in places]
    out = b"ORVATLAS" + struct.pack("<5I", 1, len(zones), len(regions), len(places), sum(map(len, names)))
    for z in zones:
        out += bytes([len(z)]) + z.encode()
    for country, name in regions:
        out += country.encode() + bytes([len(name.encode())]) + name.encode()
    out += bytes(len(n) for n in names) + b"".join(names)
    out += b"".join(struct.pack("<H", p[1]) for p in places)
    out += b"".join(struct.pack("<H", p[2]) for p in places)
    out += b"".join(struct.pack("<I", p[3]) for p in places)
    out += b"".join(struct.pack("<i", p[4]) for p in places)
    out += b"".join(struct.pack("<i", p[5]) for p in places)
    return out


def atlas():
    places = [("Paris", 0, 0, 2138551, 4885341, 234880), ("São Paulo", 1, 1, 10021295, -2354752, -4663611),
              ("Köln", 0, 0, 963395, 5093333, 695000), ("Pa", 0, 0, 1000, 9000000, -18000000)]
    write("atlas", "four_places", b"par\\;" + atlas_file(places))
    write("atlas", "one_place", b"K\xc3\xb6ln, FR\\;" + atlas_file(places[2:3]))


def degree_symbols():
    lines = ["# texts of every degree"]
    for d in range(1, 361):
        text = " ".join(["word"] * 40) if d % 90 == 0 else "v"
        lines.append(f'{d},S,"{text}",""""')
    write("degree_symbols", "complete", ("\n".join(lines) + "\n").encode())


planet_series()
atlas()
degree_symbols()
