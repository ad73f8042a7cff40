// Turns the Natural Earth 1:50m country outlines (world-atlas package) into outlines.inc:
// per shape the game country it belongs to (0 = no game country), simplified rings in 1/100 degree.
// Run once: node convert.js <path to world-atlas/countries-50m.json> > outlines.inc
const fs = require("fs");
const topo = require(require.resolve("topojson-client", { paths: [process.cwd()] }));
const src = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const fc = topo.feature(src, src.objects.countries);

// Game country number -> Natural Earth names merged into it, and an optional box (lon0, lat0, lon1, lat1)
// that keeps only the pieces whose centre lies inside (drops far overseas territories).
const game = {
  1: [["Norway"], [-10, 55, 35, 72]], 2: [["Sweden"]], 3: [["Finland", "Åland"]], 4: [["Denmark"], [5, 53, 16, 58]],
  5: [["France"], [-6, 41, 10, 52]], 6: [["Germany"]], 7: [["Belgium"]], 8: [["Netherlands"], [2, 50, 8, 54]],
  9: [["United Kingdom"], [-9, 49, 3, 61]], 10: [["Ireland"]], 11: [["Spain"], [-10, 35, 5, 44.5]],
  12: [["Portugal"], [-10, 36, -6, 43]], 13: [["Italy"]], 14: [["Greece"]],
  15: [["Serbia", "Montenegro", "Kosovo", "Bosnia and Herz.", "Croatia", "Slovenia", "Macedonia"]],
  16: [["Bulgaria"]], 17: [["Romania"]], 18: [["Hungary"]], 19: [["Austria"]], 20: [["Switzerland"]],
  21: [["Ukraine"]], 22: [["Belarus"]], 23: [["Estonia"]], 24: [["Latvia"]], 25: [["Lithuania"]],
  26: [["Russia"]], 27: [["Czechia", "Slovakia"]], 28: [["Poland"]],
  29: [["United States of America"], [-170, 18, -60, 72]], 30: [["Mexico"]], 31: [["Guatemala"]],
  32: [["El Salvador"]], 33: [["Belize"]], 34: [["Honduras"]], 35: [["Nicaragua"]], 36: [["Costa Rica"]],
  37: [["Panama"]], 38: [["Cuba"]], 39: [["Canada"]], 40: [["Jamaica"]], 41: [["Haiti"]], 42: [["Dominican Rep."]],
  43: [["Bahamas"]], 44: [["Venezuela"]], 45: [["Colombia"], [-80, -5, -66, 13]], 46: [["Guyana"]], 47: [["Suriname"]],
  48: [["New Zealand"], [165, -48, 179, -34]], 49: [["Ecuador"], [-82, -6, -75, 2]], 50: [["Peru"]], 51: [["Brazil"]],
  52: [["Bolivia"]], 53: [["Paraguay"]], 54: [["Chile"], [-76, -56, -66, -17]], 55: [["Argentina"]], 56: [["Uruguay"]],
  57: [["Turkey"]], 58: [["Syria"]], 59: [["Israel"]], 60: [["Jordan"]], 61: [["Iraq"]], 62: [["Saudi Arabia"]],
  63: [["Kuwait"]], 64: [["Yemen"]], 65: [["Oman"]], 66: [["Iran"]], 67: [["United Arab Emirates"]],
  68: [["Uzbekistan"]], 69: [["Tajikistan"]], 70: [["Turkmenistan"]], 71: [["Azerbaijan"]], 72: [["Kazakhstan"]],
  73: [["Afghanistan"]], 74: [["Pakistan"]], 75: [["India"], [67, 6, 98, 37]], 76: [["Sri Lanka"]], 77: [["Bangladesh"]],
  78: [["Myanmar"]], 79: [["Thailand"]], 80: [["Cambodia"]], 81: [["Vietnam"]], 82: [["Philippines"]],
  83: [["China", "Hong Kong", "Macao"]], 84: [["Mongolia"]], 85: [["Taiwan"]], 86: [["South Korea"]],
  87: [["North Korea"]], 88: [["Japan"]], 89: [["Malaysia"]], 90: [["Indonesia"]], 91: [["Australia"], [112, -45, 155, -10]],
  92: [["Morocco", "W. Sahara"]], 93: [["Algeria"]], 94: [["Tunisia"]], 95: [["Libya"]], 96: [["Egypt"]],
  97: [["Mauritania"]], 98: [["Mali"]], 99: [["Niger"]], 100: [["Chad"]], 101: [["Sudan", "S. Sudan"]],
  102: [["Ethiopia"]], 103: [["Somalia", "Somaliland"]], 104: [["Guinea"]], 105: [["Ghana"]], 106: [["Nigeria"]],
  107: [["Cameroon"]], 108: [["Dem. Rep. Congo"]], 109: [["Kenya"]], 110: [["Tanzania"]], 111: [["Mozambique"]],
  112: [["Angola"]], 113: [["Zambia"]], 114: [["Namibia"]], 115: [["Botswana"]], 116: [["South Africa"]],
  117: [["Madagascar"]],
};
const owner = {};
for (const [c, [names, box]] of Object.entries(game)) for (const n of names) owner[n] = { c: +c, box };
const dropped = new Set(["Antarctica", "Fr. S. Antarctic Lands", "Heard I. and McDonald Is.", "S. Geo. and the Is."]);

function area(r) { let a = 0; for (let i = 0, j = r.length - 1; i < r.length; j = i++) a += r[j][0] * r[i][1] - r[i][0] * r[j][1]; return a / 2; }
function centre(r) { let x = 0, y = 0; for (const p of r) { x += p[0]; y += p[1]; } return [x / r.length, y / r.length]; }
function simplify(pts, tol) {  // Douglas-Peucker on a closed ring
  if (pts.length < 8) return pts;
  const keep = new Uint8Array(pts.length); keep[0] = keep[pts.length - 1] = 1;
  const stack = [[0, pts.length - 1]];
  while (stack.length) {
    const [a, b] = stack.pop(); let best = -1, bi = -1;
    const [ax, ay] = pts[a], [bx, by] = pts[b]; const dx = bx - ax, dy = by - ay, L = Math.hypot(dx, dy) || 1e-12;
    for (let i = a + 1; i < b; i++) { const d = Math.abs((pts[i][0] - ax) * dy - (pts[i][1] - ay) * dx) / L; if (d > best) { best = d; bi = i; } }
    if (best > tol) { keep[bi] = 1; stack.push([a, bi], [bi, b]); }
  }
  const mid = Math.floor(pts.length / 2); keep[mid] = 1;  // a closed ring keeps its far side
  return pts.filter((_, i) => keep[i]);
}

const shapes = [], rings = [], points = [];
let neIndex = 0;
for (const f of fc.features) {
  const name = f.properties.name; neIndex++;
  if (dropped.has(name) || !f.geometry) continue;
  const o = owner[name] || { c: 0 };
  const polys = f.geometry.type === "Polygon" ? [f.geometry.coordinates] : f.geometry.coordinates;
  const first = rings.length;
  for (const poly of polys) {
    const outer = poly[0];
    const a = Math.abs(area(outer));
    if (a < 0.03) continue;  // islets too small for any of the maps
    const [cx, cy] = centre(outer);
    if (cy < -58) continue;
    if (o.box && !(cx >= o.box[0] && cx <= o.box[2] && cy >= o.box[1] && cy <= o.box[3])) continue;
    for (const r of poly) {
      if (r !== outer && Math.abs(area(r)) < 0.03) continue;
      let ring = r.slice(0, -1);
      // A ring cut at the date line continues east of it, so that no edge spans the globe.
      if (ring.some((p, i) => Math.abs(p[0] - ring[(i + 1) % ring.length][0]) > 180))
        ring = ring.map(p => [p[0] < 0 ? p[0] + 360 : p[0], p[1]]);
      const s = simplify(ring, 0.03);
      if (s.length < 3) continue;
      rings.push([points.length / 2, s.length]);
      for (const p of s) points.push(Math.round(p[0] * 100), Math.round(p[1] * 100));
    }
  }
  if (rings.length > first) shapes.push([o.c, neIndex, first, rings.length - first, name]);
}

const out = [];
out.push("// Generated by tools/mapdata/convert.js from Natural Earth 1:50m admin-0 countries (public domain),");
out.push("// via the world-atlas package. Do not edit by hand.");
out.push("// Shapes: game country (0 = none), source index, first ring, ring count.");
out.push("static const OutlineShape kShapes[] = {");
for (const s of shapes) out.push(`  {${s[0]}, ${s[1]}, ${s[2]}, ${s[3]}},  // ${s[4]}`);
out.push("};");
out.push("// Rings: first point, point count.");
out.push("static const OutlineRing kRings[] = {");
for (let i = 0; i < rings.length; i += 8) out.push("  " + rings.slice(i, i + 8).map(r => `{${r[0]}, ${r[1]}}`).join(", ") + ",");
out.push("};");
out.push("// Points: longitude, latitude in hundredths of a degree.");
out.push("static const int16_t kPoints[] = {");
for (let i = 0; i < points.length; i += 16) out.push("  " + points.slice(i, i + 16).join(", ") + ",");
out.push("};");
process.stdout.write(out.join("\n") + "\n");
process.stderr.write(`${shapes.length} shapes, ${rings.length} rings, ${points.length / 2} points\n`);
