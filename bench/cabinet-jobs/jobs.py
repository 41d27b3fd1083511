#!/usr/bin/env python3
"""Generate realistic cabinet jobs, run them through korvan-cli, check each result.

Usage: bench/cabinet-jobs/jobs.py FIRST_SEED END_SEED DIR  (one JSON line per job;
KORVAN_CLI names the program, QA_J the jobs run at once)."""
import json, os, random, sys, tempfile, traceback
from concurrent.futures import ThreadPoolExecutor
sys.path.insert(0, os.path.dirname(__file__))
import check as C

BOARDS = [(2800, 2070), (2440, 1220), (3050, 1530)]  # length x width
KERFS = [3.2, 4.4, 3.5, 3, 4, 5]


def cabinet_parts(rnd, board):
    L, W = board
    parts = []
    ncab = rnd.randint(1, 4)
    for c in range(ncab):
        h = rnd.choice([720, 760, 880, 2000, 2100, 2300])
        h = min(h, max(L, W) - 50)
        d = rnd.choice([300, 350, 560, 580, 600])
        w = rnd.choice([300, 400, 450, 500, 600, 800, 900])
        tag = f"C{c+1}"
        q = rnd.randint(1, 3)
        parts.append(dict(name=f"{tag} side", qty=2 * q, length=h, width=d, grain=rnd.random() < 0.5))
        parts.append(dict(name=f"{tag} shelf", qty=rnd.randint(1, 12), length=w - 36, width=d - 20, grain=False))
        parts.append(dict(name=f"{tag} top", qty=q, length=w - 36, width=d, grain=rnd.random() < 0.3))
        if rnd.random() < 0.7:
            nd = rnd.choice([1, 2])
            parts.append(dict(name=f"{tag} door", qty=nd * q, length=h - 4, width=(w // nd) - 4, grain=True))
        if rnd.random() < 0.5:
            parts.append(dict(name=f"{tag} back", qty=q, length=h - 10, width=w - 10, grain=False))
        if rnd.random() < 0.4:
            parts.append(dict(name=f"{tag} plinth", qty=rnd.randint(1, 4), length=w, width=100, grain=False))
        if rnd.random() < 0.3:
            parts.append(dict(name=f"{tag} drawer front", qty=rnd.randint(2, 6), length=(w - 4), width=rnd.choice([140, 180, 240]), grain=True))
    for p in parts:
        p['qty'] = max(1, min(12, p['qty']))
    return parts


def write_parts(rnd, parts, path, unit='mm'):
    style = rnd.choice(['en', 'de', 'nl', 'semi'])
    sep = {'en': ',', 'de': ';', 'nl': ';', 'semi': ';'}[style]
    head = {'en': ['Name', 'Qty', 'Length', 'Width', 'Grain'],
            'de': ['Bezeichnung', 'Anzahl', 'Länge', 'Breite', 'Maserung'],
            'nl': ['Naam', 'Aantal', 'Lengte', 'Breedte', 'Nerf'],
            'semi': ['Name', 'Qty', 'Length (mm)', 'Width (mm)', 'Grain']}[style]
    yes, no = {'en': ('yes', 'no'), 'de': ('ja', 'nein'), 'nl': ('ja', 'nee'), 'semi': ('yes', '')}[style]
    scale, suffix = {'mm': (1, ''), 'cm': (10, ' (cm)'), 'm': (1000, ' (m)')}[unit]
    if unit != 'mm':
        head[2] = head[2].split(' (')[0] + suffix
        head[3] = head[3].split(' (')[0] + suffix
    def num(v):
        t = ('%g' % (v / scale)) if unit != 'mm' else str(v)
        if sep == ';':
            t = t.replace('.', ',')
        return t
    with open(path, 'w', encoding='utf-8') as f:
        f.write(sep.join(head) + '\n')
        for p in parts:
            f.write(sep.join([p['name'], str(p['qty']), num(p['length']), num(p['width']), yes if p['grain'] else no]) + '\n')


def write_stock(rnd, path, tag):
    kinds = []
    for i, (L, W) in enumerate(rnd.sample(BOARDS, rnd.randint(1, 3))):
        if rnd.random() < 0.5:
            L, W = W, L  # written the other way round (grain across)
        cost = rnd.choice([None, round(rnd.uniform(20, 90), 2)])
        qty = rnd.choice([None, None, rnd.randint(1, 6)])
        kinds.append(dict(name=f"{tag}board{i}", qty=qty, length=L, width=W, cost=cost))
    if rnd.random() < 0.5:
        for j in range(rnd.randint(1, 4)):
            kinds.append(dict(name=f"{tag}free offcut {j}", qty=1, length=rnd.randint(400, 2000), width=rnd.randint(300, 1200), cost=0.0))
    with open(path, 'w', encoding='utf-8') as f:
        f.write('name;quantity;length;width;cost\n')
        for k in kinds:
            c = '' if k['cost'] is None else ('%.2f' % k['cost']).replace('.', ',')
            f.write(f"{k['name']};{'' if k['qty'] is None else k['qty']};{k['length']};{k['width']};{c}\n")
    return kinds


def job(seed, tmp):
    rnd = random.Random(seed)
    board = rnd.choice(BOARDS)
    parts = cabinet_parts(rnd, board)
    ppath = os.path.join(tmp, f'job{seed}.csv')
    write_parts(rnd, parts, ppath)
    kerf = rnd.choice(KERFS)
    rotate = rnd.random() < 0.6
    mode = rnd.choice(['process', 'fewest', 'stock', 'stock'])
    args = ['process', '--kerf', str(kerf), '--rotate', 'yes' if rotate else 'no']
    H, W = board if rnd.random() < 0.5 else (board[1], board[0])
    opts = dict(kerf=kerf, rotate=rotate)
    stock = None
    if mode != 'stock':
        args += ['--height', str(H), '--width', str(W)]
    if mode == 'fewest':
        args.append('--fewest-sheets')
    if mode == 'stock':
        stock = []
        for t in range(rnd.randint(1, 2)):
            sp = os.path.join(tmp, f'stock{seed}-{t}.csv')
            stock += write_stock(rnd, sp, f"s{t}")
            args += ['--stock', sp]
    if mode != 'process':
        if rnd.random() < 0.4:
            st = rnd.choice(['2', '3', 'any'])
            args += ['--stages', st]
            opts['stages'] = int(st) if st != 'any' else None
        if rnd.random() < 0.3:
            fc = rnd.choice(['along-height', 'along-width', 'any'])
            args += ['--first-cut', fc]
            opts['first_cut'] = fc
        if rnd.random() < 0.3:
            tr = rnd.choice([5, 10, 12.5])
            args += ['--trim', str(tr)]
            opts['trim'] = -(-tr // 1)
    return dict(seed=seed, parts=parts, ppath=ppath, args=args, opts=opts, stock=stock, mode=mode)


def fits(p, W, H, rotate, trim=0):
    W, H = W - 2 * trim, H - 2 * trim
    if p['length'] <= H and p['width'] <= W:
        return True
    return rotate and not p['grain'] and p['length'] <= W and p['width'] <= H


def refusal_faults(j, rc, err):
    a, o = j['args'], j['opts']
    trim = o.get('trim', 0) or 0
    if j['stock']:
        boards = [(k['width'], k['length']) for k in j['stock']]
    else:
        boards = [(int(a[a.index('--width') + 1]), int(a[a.index('--height') + 1]))]
    bad = [p for p in j['parts'] if not any(fits(p, W, H, o['rotate'], trim) for W, H in boards)]
    if rc in (4, 10) and bad:
        return []
    if rc == 10 and any(k['qty'] for k in j['stock']):
        return ['exit 10 with limited stock (check by hand)']
    return [f'exit {rc} although every part fits: {err.strip()[-200:]}']


def run_job(j, tmp, extra=True):
    faults = []
    a = j['args']
    rc, out, err = C.run(a + ['--json', '--cuts', j['ppath']])
    if rc != 0:
        return dict(seed=j['seed'], rc=rc, err=err.strip()[-300:], args=a, faults=refusal_faults(j, rc, err), mode=j['mode'])
    d = json.loads(out)
    rc2, text, err2 = C.run(a + ['--cuts', j['ppath']])
    if j['mode'] == 'process' and 'cannot be taken apart' in text:
        return dict(seed=j['seed'], rc=0, faults=[], note='process-does-not-hold', args=a, mode=j['mode'], stderr=err.strip()[-200:])
    faults += C.check_layout(d, j['parts'], j['opts'])
    faults += C.replay_text(text, d, j['opts']['kerf'])
    offp = os.path.join(tmp, f"off{j['seed']}.csv")
    extra_args = ['--offcuts-out', offp, '--min-offcut', '300x200'] if j['stock'] else []
    rc3, csvt, summ = C.run(a + ['--summary'] + extra_args + [j['ppath']])
    if rc3 != 0:
        faults.append(f'csv run exit {rc3}: {summ[-200:]}')
    else:
        faults += C.check_csv_json(csvt, d, bool(j['stock']))
        faults += C.check_summary(summ, d)
    if j['stock']:
        faults += C.check_stock_limits(d, j['stock'])
        if os.path.exists(offp):
            off = open(offp, encoding='utf-8').read()
            faults += C.check_offcuts(off, d, (300, 200))
            # read back as stock
            rc4, o4, e4 = C.run(['process', '--stock', offp] + a[1:] + ['--json', j['ppath']])
            if rc4 not in (0,):
                faults.append(f'offcuts read back as --stock: exit {rc4}: {e4.strip()[-200:]}')
            else:
                c4 = json.loads(o4)['summary']['cost']
                if c4 > d['summary']['cost'] + 1e-6:
                    faults.append(f"with the free offcuts added the plan costs {c4} > {d['summary']['cost']}")
    if extra:
        rc5, o5, _ = C.run(a + ['--json', '--cuts', j['ppath']], taskset='0')
        if o5 != out:
            faults.append('taskset -c 0 gives another result')
    return dict(seed=j['seed'], rc=0, faults=faults, args=a, sheets=len(d['sheets']), pieces=sum(len(s['pieces']) for s in d['sheets']), mode=j['mode'])


if __name__ == '__main__':
    n0, n1 = int(sys.argv[1]), int(sys.argv[2])
    tmp = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp()
    os.makedirs(tmp, exist_ok=True)
    jobs = [job(s, tmp) for s in range(n0, n1)]
    def go(j):
        try:
            return run_job(j, tmp)
        except Exception:
            return dict(seed=j['seed'], rc=-1, faults=[traceback.format_exc()[-500:]], args=j['args'])
    with ThreadPoolExecutor(int(os.environ.get('QA_J', '3'))) as ex:
        for r in ex.map(go, jobs):
            print(json.dumps(r), flush=True)
