#!/usr/bin/env python3
"""Independent checker of korvan-cli results (written apart from the engine)."""
import csv, io, json, os, re, subprocess, sys

EPS = 0.05
K = os.environ.get('KORVAN_CLI', 'build/release/app/cli/korvan-cli')


def run(args, stdin=None, taskset=None):
    cmd = ([ 'taskset', '-c', taskset ] if taskset else []) + [K] + args
    p = subprocess.run(cmd, capture_output=True, text=True, input=stdin)
    return p.returncode, p.stdout, p.stderr


def near(a, b):
    return abs(a - b) <= EPS


def rnear(a, b):
    return all(near(a[i], b[i]) for i in range(4))


class Fault(Exception):
    pass


def check_layout(d, parts, opts):
    """d: JSON document. parts: list of dict(name, qty, length, width, grain).
    opts: dict kerf, rotate, stages, first_cut, trim, stock (list of dict) or master (H, W)."""
    faults = []
    kerf = opts['kerf']
    want = {}
    for p in parts:
        key = p['name']
        want.setdefault(key, [0, p])
        want[key][0] += p['qty']
    got = {}
    for s in d['sheets']:
        if 'stock' in s:
            W, H = s['stock']['x_size'], s['stock']['y_size']
        else:
            W, H = d['settings']['master_width'], d['settings']['master_height']
        trim = opts.get('trim', 0) or 0
        ps = s['pieces']
        for q in ps:
            r = (q['x'], q['y'], q['x_size'], q['y_size'])
            name = q.get('name')
            got[name] = got.get(name, 0) + 1
            p = want.get(name, [0, None])[1]
            if p is None:
                faults.append(f"sheet {s['sheet']}: piece {q['piece']} of unknown part {name}")
                continue
            upright = near(q['x_size'], p['width']) and near(q['y_size'], p['length'])
            turned = near(q['x_size'], p['length']) and near(q['y_size'], p['width'])
            if not upright and not turned:
                faults.append(f"sheet {s['sheet']}: piece {q['piece']} {name} has size {q['x_size']}x{q['y_size']}")
            if not upright and (p['grain'] or not opts['rotate']):
                faults.append(f"sheet {s['sheet']}: piece {q['piece']} {name} turned (grain={p['grain']}, rotate={opts['rotate']})")
            if q.get('grain') != ('fixed' if p['grain'] else 'free') and 'grain' in q:
                faults.append(f"piece {q['piece']}: grain {q.get('grain')} but part grain {p['grain']}")
            if r[0] < trim - EPS or r[1] < trim - EPS or r[0] + r[2] > W - trim + EPS or r[1] + r[3] > H - trim + EPS:
                faults.append(f"sheet {s['sheet']}: piece {q['piece']} {r} outside board {W}x{H} trim {trim}")
        for i in range(len(ps)):
            a = ps[i]
            for j in range(i + 1, len(ps)):
                b = ps[j]
                gx = max(b['x'] - (a['x'] + a['x_size']), a['x'] - (b['x'] + b['x_size']))
                gy = max(b['y'] - (a['y'] + a['y_size']), a['y'] - (b['y'] + b['y_size']))
                if max(gx, gy) < kerf - 1e-6:
                    faults.append(f"sheet {s['sheet']}: pieces {a['piece']} and {b['piece']} only {max(gx, gy):.3f} apart (kerf {kerf})")
        # stages / first cut from JSON cuts, counted on our own
        cuts = s.get('cuts')
        if cuts is None:
            faults.append(f"sheet {s['sheet']}: no cuts")
            continue
        if opts.get('stages') in (2, 3):
            st = [c['stage'] for c in cuts if not c['trimming']]
            if st and max(st) > opts['stages']:
                faults.append(f"sheet {s['sheet']}: stage {max(st)} > {opts['stages']}")
        fc = opts.get('first_cut')
        if fc in ('along-height', 'along-width'):
            wantdir = 'vertical' if fc == 'along-height' else 'horizontal'
            for c in cuts:
                if c['stage'] == 1 and c['direction'] != wantdir and not c['trimming']:
                    faults.append(f"sheet {s['sheet']}: stage-1 cut {c['cut']} is {c['direction']} ({fc})")
                    break
        faults += replay_json(s, W, H, kerf)
    for name, (n, p) in want.items():
        if got.get(name, 0) != n:
            faults.append(f"part {name}: {got.get(name, 0)} pieces, asked {n}")
    for name in got:
        if name not in want:
            faults.append(f"extra part {name}")
    return faults


def cut_part(part, direction, pos, kerf):
    x, y, w, h = part
    if direction == 'horizontal':
        a = (x, y, w, pos) if pos > 0 else None
        b = (x, y + pos + kerf, w, h - pos - kerf)
    else:
        a = (x, y, pos, h) if pos > 0 else None
        b = (x + pos + kerf, y, w - pos - kerf, h)
    return [r for r in (a, b) if r and r[2] > EPS and r[3] > EPS]


def leftovers_match(sheetno, parts, pieces, offcuts, size_only=False):
    faults = []
    parts = list(parts)
    for q in pieces:
        r = (q['x'], q['y'], q['x_size'], q['y_size'])
        k = next((i for i, p in enumerate(parts) if (near(p[2], r[2]) and near(p[3], r[3]) if size_only else rnear(p, r))), None)
        if k is None:
            faults.append(f"sheet {sheetno}: piece {q['piece']} {r} not cut out at its place and size")
        else:
            parts.pop(k)
    for o in offcuts:
        k = next((i for i, p in enumerate(parts) if near(p[2], o[0]) and near(p[3], o[1]) and (len(o) < 4 or (near(p[0], o[2]) and near(p[1], o[3])))), None)
        if k is None:
            faults.append(f"sheet {sheetno}: offcut {o} not left over")
        else:
            parts.pop(k)
    parts = [p for p in parts if p[2] >= EPS and p[3] >= EPS]
    if parts:
        faults.append(f"sheet {sheetno}: parts left that the list omits: {parts[:3]}")
    return faults


def replay_json(s, W, H, kerf):
    parts = [(0, 0, W, H)]
    for c in s['cuts']:
        pr = (c['part']['x'], c['part']['y'], c['part']['x_size'], c['part']['y_size'])
        k = next((i for i, p in enumerate(parts) if rnear(p, pr)), None)
        if k is None:
            return [f"sheet {s['sheet']}: json cut {c['cut']} through a part {pr} not in hand"]
        if not near(c['thickness'], kerf):
            return [f"sheet {s['sheet']}: cut thickness {c['thickness']}"]
        part = parts.pop(k)
        parts += cut_part(part, c['direction'], c['position'], kerf)
    offs = [(o['x_size'], o['y_size'], o['x'], o['y']) for o in s['offcuts']]
    return leftovers_match(s['sheet'], parts, s['pieces'], offs)


CUT_RE = re.compile(r'^\s*(\d+)\.\s+(Horizontal|Vertical) cut through ([\d.]+) x ([\d.]+), (-?[\d.]+) from its (top|left) edge, ([\d.]+) long(?:: (.*) comes? off)? \[(.*)\]$')
HEAD_RE = re.compile(r'^Master plates? ([\d, -]+?)(?: \((\d+) ×\))?: ([\d.]+) x ([\d.]+) mm(?: of (.*))?, cutting thickness ([\d.]+) mm$')


def replay_text(text, d, kerf):
    """Replay the --cuts text as the operator: each cut through the most recent
    part in hand of the size named; compare with the JSON's pieces."""
    faults = []
    sheets = {s['sheet']: s for s in d['sheets']}
    blocks = []
    cur = None
    for line in text.splitlines():
        m = HEAD_RE.match(line)
        if m:
            nums = []
            for part in m.group(1).split(','):
                part = part.strip()
                if '-' in part:
                    a, b = part.split('-')
                    nums += list(range(int(a), int(b) + 1))
                else:
                    nums.append(int(part))
            cur = dict(nums=nums, W=float(m.group(3)), H=float(m.group(4)), kerf=float(m.group(6)), cuts=[], offcuts=[], stock=m.group(5))
            blocks.append(cur)
            continue
        if cur is None:
            continue
        m = CUT_RE.match(line)
        if m:
            cur['cuts'].append((m.group(2).lower(), float(m.group(3)), float(m.group(4)), float(m.group(5)), float(m.group(7)), m.group(8)))
            continue
        if line.strip().startswith('Offcuts:'):
            for o in line.split(':', 1)[1].split(','):
                w, h = o.strip().split(' x ')
                cur['offcuts'].append((float(w), float(h)))
        elif line.strip() and not re.match(r'^\s+\d+ cuts?,', line) and not line.startswith('In all') and 'Sizes are' not in line and 'left edge of' not in line:
            faults.append(f"text: unread line {line!r}")
    covered = sorted(n for b in blocks for n in b['nums'])
    if covered != sorted(sheets):
        faults.append(f"text: blocks cover sheets {covered[:10]}..., json has {len(sheets)}")
    for b in blocks:
        if not near(b['kerf'], kerf):
            faults.append(f"text: cutting thickness {b['kerf']} != {kerf}")
        for n in b['nums']:
            s = sheets.get(n)
            if s is None:
                continue
            W = s['stock']['x_size'] if 'stock' in s else d['settings']['master_width']
            H = s['stock']['y_size'] if 'stock' in s else d['settings']['master_height']
            if not (near(W, b['W']) and near(H, b['H'])):
                faults.append(f"text: sheet {n} is {b['W']}x{b['H']}, json {W}x{H}")
            if 'stock' in s and b['stock'] != s['stock']['name']:
                faults.append(f"text: sheet {n} stock {b['stock']} json {s['stock']['name']}")
            parts = [(0.0, 0.0, W, H)]
            bad = False
            for (dr, pw, ph, pos, length, off) in b['cuts']:
                cands = [i for i, p in enumerate(parts) if near(p[2], pw) and near(p[3], ph)]
                if not cands:
                    faults.append(f"text: sheet {n}: no part {pw}x{ph} in hand")
                    bad = True
                    break
                part = parts.pop(cands[-1])
                cl = part[2] if dr == 'horizontal' else part[3]
                if not near(cl, length):
                    faults.append(f"text: sheet {n}: cut length {length} != {cl}")
                parts += cut_part(part, dr, pos, kerf)
            if bad:
                continue
            faults += ["text: " + f for f in leftovers_match(n, parts, s['pieces'], b['offcuts'], size_only=True)]
    return faults


def check_csv_json(csvtext, d, has_stock):
    faults = []
    rows = list(csv.DictReader(io.StringIO(csvtext)))
    jp = []
    for s in d['sheets']:
        for q in s['pieces']:
            jp.append((q['piece'], s['sheet'], q['x'], q['y'], q['x_size'], q['y_size'], q.get('name'), s.get('stock', {}).get('name')))
    jp.sort()
    cp = sorted((int(r['piece']), int(r['sheet']), float(r['x']), float(r['y']), float(r['x_size']), float(r['y_size']), r.get('name'), r.get('stock')) for r in rows)
    if len(jp) != len(cp):
        faults.append(f"csv {len(cp)} pieces, json {len(jp)}")
    for a, b in zip(jp, cp):
        if a[0:2] != b[0:2] or not all(near(a[i], b[i]) for i in range(2, 6)) or a[6] != b[6] or (has_stock and a[7] != b[7]):
            faults.append(f"csv/json differ: {a} vs {b}")
            break
    return faults


def check_summary(summary, d):
    faults = []
    m = re.search(r'^Master plates used: (\d+)$', summary, re.M)
    if not m or int(m.group(1)) != len(d['sheets']) or d['summary']['sheets'] != len(d['sheets']):
        faults.append(f"summary sheets {m and m.group(1)} json {d['summary']['sheets']} / {len(d['sheets'])}")
    if 'cost' in d['summary']:
        cost = sum(s['stock']['cost'] for s in d['sheets'])
        m = re.search(r'^Total cost: ([\d.]+)$', summary, re.M)
        if not m or abs(float(m.group(1)) - cost) > 0.006 or abs(d['summary']['cost'] - cost) > 0.006:
            faults.append(f"cost: summary {m and m.group(1)} json {d['summary']['cost']} sum {cost}")
        used = {}
        for s in d['sheets']:
            used[s['stock']['name']] = used.get(s['stock']['name'], 0) + 1
        ju = {u['name']: u['count'] for u in d['summary']['stock_used']}
        if ju != used:
            faults.append(f"stock_used {ju} vs {used}")
    return faults


def check_stock_limits(d, stock):
    faults = []
    used = {}
    for s in d['sheets']:
        st = s['stock']
        used[st['name']] = used.get(st['name'], 0) + 1
        k = next((k for k in stock if k['name'] == st['name']), None)
        if k is None:
            faults.append(f"unknown stock {st['name']}")
            continue
        if not (near(st['x_size'], k['width']) and near(st['y_size'], k['length'])):
            faults.append(f"stock {st['name']} drawn {st['x_size']}x{st['y_size']} listed {k['width']}x{k['length']}")
        c = k['cost'] if k['cost'] is not None else k['length'] * k['width'] / 1e6
        if abs(st['cost'] - c) > 1e-6:
            faults.append(f"stock {st['name']} cost {st['cost']} listed {c}")
    for k in stock:
        if k.get('qty') is not None and used.get(k['name'], 0) > k['qty']:
            faults.append(f"stock {k['name']} used {used[k['name']]} > {k['qty']}")
    return faults


def check_offcuts(offcsv, d, minoff):
    """Every offcut written is within an offcut of the JSON on that sheet, at least minoff."""
    faults = []
    rows = list(csv.DictReader(io.StringIO(offcsv)))
    bysheet = {}
    for r in rows:
        m = re.match(r'offcut (\d+)-(\d+) of sheet (\d+)', r['name'])
        if not m:
            faults.append(f"offcut name {r['name']}")
            continue
        bysheet.setdefault(int(m.group(3)), []).append((float(r['width']), float(r['length'])))
        if r['cost'] not in ('0', '0.00', ''):
            pass
    lo, hi = sorted(minoff)
    expect = 0
    for s in d['sheets']:
        offs = [(o['x_size'], o['y_size']) for o in s['offcuts']]
        big = [o for o in offs if min(o) >= lo - EPS and max(o) >= hi - EPS]
        mine = bysheet.get(s['sheet'], [])
        avail = list(offs)
        for w, h in mine:
            k = next((i for i, o in enumerate(avail) if o[0] + EPS >= w and o[1] + EPS >= h and o[0] - w < 1 and o[1] - h < 1), None)
            if k is None:
                faults.append(f"sheet {s['sheet']}: offcut {w}x{h} is not a real offcut ({offs})")
            else:
                avail.pop(k)
        if len(mine) != len(big):
            # a rounded-down offcut may fall below the minimum
            bigr = [o for o in big if min(int(o[0] + 1e-9), int(o[1] + 1e-9)) >= lo and max(int(o[0] + 1e-9), int(o[1] + 1e-9)) >= hi]
            if len(mine) != len(bigr):
                faults.append(f"sheet {s['sheet']}: {len(mine)} offcuts written, {len(big)} at least {minoff}")
    return faults
