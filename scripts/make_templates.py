#!/usr/bin/env python3
"""Writes the New dialog's four template designs into data/.

The hulls are simple sea kayaks: every chine runs from one bow point to one
stern point; the hull chines follow one smooth family (a rounded section that
narrows and rises towards the ends), the deck has a ridge on the centre line
and a deck line that opens around each cockpit. Heights fall from chine 1 (the
ridge) to the last chine (the keel) at every station.

Usage: scripts/make_templates.py [output folder]   (default: data)
"""
import math
import os
import sys

L0 = 204.0          # template length, inches
Y_BOW, Y_STERN = 13.0, 12.0
HALF_BEAM, SHEER_HEIGHT = 11.5, 9.5
RIDGE_FRONT, RIDGE_AFT, RIM_SIDE = 14.0, 12.5, 12.5
HANDLE = 0.06       # ridge handles next to the cockpit ends, fraction of the length
COCKPIT = dict(aft_to_cg=11.0, length=32.0, width=18.0)


class Model:
    def __init__(self):
        self.v = []          # dicts: key, pos (inches), kind, parent, smooth, opposite
        self.keys = {}
        self.segments = []   # [start, starthandle, endhandle, end] keys
        self.chines = []     # lists of segment indices (1-based)

    def vertex(self, key, x, y, z, kind=0, parent=None):
        assert key not in self.keys, key
        self.keys[key] = len(self.v)
        self.v.append(dict(key=key, pos=(x, y, z), kind=kind, parent=parent, smooth=0, opposite=None))
        return key

    def handle(self, key, parent, x, y, z):
        return self.vertex(key, x, y, z, kind=1, parent=parent)

    def pair(self, a, b):
        """Marks two handles of one anchor as a smooth pair."""
        va, vb = self.v[self.keys[a]], self.v[self.keys[b]]
        va['smooth'] = vb['smooth'] = 1
        va['opposite'], vb['opposite'] = b, a

    def segment(self, s, sh, eh, e):
        self.segments.append([s, sh, eh, e])
        return len(self.segments)


def family(i, k, sheer_height):
    """Midship half-breadth and height of hull chine i (0 keel .. k sheer)."""
    t = math.radians(90.0 * i / k)
    return HALF_BEAM * math.sin(t), sheer_height * (1 - math.cos(t))


def hull_point(x, zm, ym):
    """A hull chine with midship (zm, ym) at x (fraction of the length), inches."""
    u = abs(2 * x - 1)
    z = zm * (1 - u ** 2.2)
    y_end = Y_BOW + (Y_STERN - Y_BOW) * x
    y = ym + (y_end - ym) * u ** 3.5
    return y, z


def hull_slope(x, zm, ym, h=1e-6):
    lo, hi = max(0.0, x - h), min(1.0, x + h)
    (y0, z0), (y1, z1) = hull_point(lo, zm, ym), hull_point(hi, zm, ym)
    return (y1 - y0) / (hi - lo), (z1 - z0) / (hi - lo)


def hull_chine(m, name, zm, ym, anchors):
    """A hull chine through anchors at the given X, Hermite handles at thirds."""
    xs = [0.0] + anchors + [1.0]
    keys = []
    for j, x in enumerate(xs):
        if j == 0:
            keys.append('bow')
        elif j == len(xs) - 1:
            keys.append('stern')
        else:
            y, z = hull_point(x, zm, ym)
            keys.append(m.vertex(f'{name}.a{j}', x * L0, y, z))
    segs = []
    for j in range(len(xs) - 1):
        xa, xb = xs[j], xs[j + 1]
        span = xb - xa
        ya, za = hull_point(xa, zm, ym)
        yb, zb = hull_point(xb, zm, ym)
        sya, sza = hull_slope(xa, zm, ym)
        syb, szb = hull_slope(xb, zm, ym)
        h1 = m.handle(f'{name}.s{j}.1', keys[j], (xa + span / 3) * L0, ya + sya * span / 3, za + sza * span / 3)
        h2 = m.handle(f'{name}.s{j}.2', keys[j + 1], (xb - span / 3) * L0, yb - syb * span / 3, zb - szb * span / 3)
        segs.append(m.segment(keys[j], h1, h2, keys[j + 1]))
    for j in range(1, len(xs) - 1):
        m.pair(f'{name}.s{j - 1}.2', f'{name}.s{j}.1')
    return segs


def cockpit(m, n, cg):
    """The rim of cockpit n with its paddler's centre of gravity at cg inches.

    Rim order: 1 ridge handle before the front, 2 front, 3 deck-line handle
    beside the front, 4 5 6 the widest point with its handles, 7 deck-line
    handle beside the aft end, 8 aft end, 9 ridge handle after the aft end,
    10 11 the ridge handles inside the opening."""
    x8 = cg + COCKPIT['aft_to_cg']
    x2 = x8 - COCKPIT['length']
    d = x8 - x2
    hw = COCKPIT['width'] / 2
    c = f'c{n}'
    r2 = m.vertex(f'{c}.r2', x2, RIDGE_FRONT, 0)
    r5 = m.vertex(f'{c}.r5', x2 + d * 2 / 3, RIM_SIDE, hw)
    r8 = m.vertex(f'{c}.r8', x8, RIDGE_AFT, 0)
    r1 = m.handle(f'{c}.r1', r2, x2 - HANDLE * L0, RIDGE_FRONT, 0)
    r3 = m.handle(f'{c}.r3', r2, x2, RIDGE_FRONT, 0.6 * hw)
    r10 = m.handle(f"{c}.r10", r2, x2 + d / 3, RIDGE_FRONT, 0)
    r4 = m.handle(f'{c}.r4', r5, x2 + d / 2, RIM_SIDE, hw)
    r6 = m.handle(f'{c}.r6', r5, x2 + d * 5 / 6, RIM_SIDE, hw)
    m.pair(r4, r6)
    r7 = m.handle(f'{c}.r7', r8, x8, RIDGE_AFT, 0.6 * hw)
    r11 = m.handle(f'{c}.r11', r8, x8 - d / 3, RIDGE_AFT + (RIDGE_FRONT - RIDGE_AFT) / 3, 0)
    r9 = m.handle(f'{c}.r9', r8, x8 + HANDLE * L0, RIDGE_AFT, 0)
    m.pair(r1, r10)
    m.pair(r11, r9)
    rim = [r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11]
    ridge = m.segment(r2, r10, r11, r8)
    fore = m.segment(r2, r3, r4, r5)
    aft = m.segment(r5, r6, r7, r8)
    return dict(rim=rim, r1=r1, r2=r2, r8=r8, r9=r9, ridge=ridge, fore=fore, aft=aft, r5x=x2 + d * 2 / 3)


def build(hull_panels_per_side, cockpits_at, anchors, tandem, sheer_height=SHEER_HEIGHT):
    m = Model()
    m.vertex('bow', 0, Y_BOW, 0)
    m.vertex('stern', L0, Y_STERN, 0)
    cps = [cockpit(m, n + 1, cg) for n, cg in enumerate(cockpits_at)]
    # Ridge and deck line: bow, the cockpits, stern.
    first, last = cps[0], cps[-1]
    bh = m.handle('ridge.bow', 'bow', first['r1'] and m.v[m.keys[first['r2']]]['pos'][0] * 0.35, 13.6, 0)
    bow_seg = m.segment('bow', bh, first['r1'], first['r2'])
    x8 = m.v[m.keys[last['r8']]]['pos'][0]
    sh = m.handle('ridge.stern', 'stern', L0 - (L0 - x8) * 0.35, 12.3, 0)
    stern_seg = m.segment(last['r8'], last['r9'], sh, 'stern')
    ridge, deck = [bow_seg], [bow_seg]
    for j, c in enumerate(cps):
        ridge.append(c['ridge'])
        deck += [c['fore'], c['aft']]
        if j + 1 < len(cps):
            between = m.segment(c['r8'], c['r9'], cps[j + 1]['r1'], cps[j + 1]['r2'])
            ridge.append(between)
            deck.append(between)
    ridge.append(stern_seg)
    deck.append(stern_seg)
    m.chines += [ridge, deck]
    # Sheer and hull chines, sheer first.
    k = hull_panels_per_side
    hull = []
    for i in range(k, -1, -1):
        zm, ym = family(i, k, sheer_height)
        if i == k and tandem:
            # Straight and level between the two cockpits' widest points.
            sheer = []
            xa, xb = cps[0]['r5x'] / L0, cps[1]['r5x'] / L0
            for n, x in ((1, xa), (2, xb)):
                m.vertex(f'sheer.a{n}', x * L0, ym, zm)
                m.handle(f'sheer.a{n}.fore', f'sheer.a{n}', (x - 0.09) * L0, ym, zm)
                m.handle(f'sheer.a{n}.aft', f'sheer.a{n}', (x + 0.09) * L0, ym, zm)
                m.pair(f'sheer.a{n}.fore', f'sheer.a{n}.aft')
            sya, sza = hull_slope(0.0, zm, ym)
            syb, szb = hull_slope(1.0, zm, ym)
            h0 = m.handle('sheer.bow', 'bow', xa / 3 * L0, Y_BOW + sya * xa / 3, sza * xa / 3)
            h1 = m.handle('sheer.stern', 'stern', (1 - (1 - xb) / 3) * L0, Y_STERN - syb * (1 - xb) / 3,
                          -szb * (1 - xb) / 3)
            sheer.append(m.segment('bow', h0, 'sheer.a1.fore', 'sheer.a1'))
            sheer.append(m.segment('sheer.a1', 'sheer.a1.aft', 'sheer.a2.fore', 'sheer.a2'))
            sheer.append(m.segment('sheer.a2', 'sheer.a2.aft', h1, 'stern'))
            hull.append(sheer)
        else:
            hull.append(hull_chine(m, f'h{i}', zm, ym, anchors))
    m.chines += hull
    return m, cps


def number(m, fixed):
    """Vertex ids: the keys in `fixed` get their ids, the others fill in order."""
    total = len(m.v)
    ids, used = {}, set(fixed.values())
    assert max(used, default=0) <= total
    free = (i for i in range(1, total + 1) if i not in used)
    for v in m.v:
        ids[v['key']] = fixed.get(v['key']) or next(free)
    return ids


def fmt(v):
    if v == int(v) and abs(v) < 1e15:
        s = str(int(v))
    else:
        s = f'{v:.15g}'
        if s.startswith('0.'):
            s = s[1:]
        elif s.startswith('-0.'):
            s = '-' + s[2:]
    return (s if s.startswith('-') else ' ' + s) + ' '


def write(path, m, cps, ids, tandem, water_level):
    out = []
    put = lambda v: out.append(fmt(v))
    put(L0)
    order = sorted(m.v, key=lambda v: ids[v['key']])
    children = {}
    for v in m.v:
        if v['kind'] == 1:
            children.setdefault(v['parent'], []).append(v['key'])
    put(len(order))
    for v in order:
        x, y, z = v['pos']
        for c in (x / L0, y / L0, z / L0):
            put(c)
        put(0); put(0); put(0)
        put(v['kind'])
        if v['kind'] == 0:
            kids = sorted(children.get(v['key'], []), key=lambda k: ids[k])
            put(len(kids))
            for c in kids:
                put(ids[c])
        else:
            put(ids[v['parent']])
            put(v['smooth'])
            put(ids[v['opposite']] if v['opposite'] else 0)
    put(len(m.segments))
    for s in m.segments:
        for key in s:
            put(ids[key])
        put(0)
    put(len(m.chines))
    for c in m.chines:
        put(len(c))
        for s in c:
            put(s)
    panels = len(m.chines) - 1
    put(panels)
    for p in range(1, panels + 1):
        put(p); put(p + 1)
    for p in range(1, panels + 1):
        put(ids['bow']); put(ids['stern'])
    put(100)                       # stations
    put(190)                       # paddler 1
    if not tandem:
        put(0)                     # paddler 2
    put(0)                         # cargo
    put(0.5)                       # wood, lbs per square foot
    put(water_level)
    put(4)                         # stitch length
    put(0)
    put(len(cps))
    for c in cps:
        put(len(c['rim']))
        for r in c['rim']:
            put(ids[r])
        put(COCKPIT['aft_to_cg']); put(COCKPIT['length']); put(COCKPIT['width'])
    put(0)                         # floaters
    put(3)                         # gunnel chine: the sheer
    put(ids['bow']); put(ids['stern'])
    with open(path, 'w', newline='') as f:
        f.write(''.join(line + '\r\n' for line in out))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'data'
    os.makedirs(folder, exist_ok=True)
    cg = L0 / 2 - 2
    for name, per_side in (('nkpko22', 2), ('nkpko32', 3), ('nkpko42', 4)):
        m, cps = build(per_side, [cg], [0.5], tandem=False)
        write(os.path.join(folder, name), m, cps, number(m, {}), False, 4)
    m, cps = build(3, [cg - 30, cg + 30], [0.25, 0.5, 0.75], tandem=True, sheer_height=11.0)
    fixed = {'sheer.a1': 25, 'sheer.a1.fore': 26, 'sheer.a1.aft': 27,
             'sheer.a2': 65, 'sheer.a2.fore': 66, 'sheer.a2.aft': 67}
    write(os.path.join(folder, 'ntpko'), m, cps, number(m, fixed), True, 5)


if __name__ == '__main__':
    main()
