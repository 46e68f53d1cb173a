// Whether two pictures of the same frame drawn by different renderers look the same.
// Filtering and rounding move an edge by a pixel or so and change its colours, so a pixel
// counts as explained by the other picture when each of its channels lies within the
// threshold of the range that picture has within the radius around it; two pictures agree
// where each explains the other. The desktop reference builds its moving-pixel masks with
// the same rule and writes its radius and threshold into the plan.

// Each channel's lowest and highest value over the square of the radius around each pixel.
function envelope(rgba, width, height, radius) {
  let lo = Uint8Array.from(rgba), hi = Uint8Array.from(rgba);
  for (const pass of [0, 1]) {
    const step = pass === 0 ? 4 : width * 4, length = pass === 0 ? width : height;
    const nextLo = new Uint8Array(rgba.length), nextHi = new Uint8Array(rgba.length);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const at = pass === 0 ? x : y;
        const p = (y * width + x) * 4;
        const first = Math.max(0, at - radius) - at, last = Math.min(length - 1, at + radius) - at;
        for (let c = 0; c < 3; c++) {
          let a = 255, b = 0;
          for (let d = first; d <= last; d++) {
            const q = p + c + d * step;
            if (lo[q] < a) a = lo[q];
            if (hi[q] > b) b = hi[q];
          }
          nextLo[p + c] = a;
          nextHi[p + c] = b;
        }
      }
    }
    lo = nextLo;
    hi = nextHi;
  }
  return { lo, hi };
}

function markUnexplained(other, { lo, hi }, threshold, marks) {
  for (let p = 0; p < marks.length; p++) {
    for (let c = 0; c < 3; c++) {
      const v = other[p * 4 + c];
      if (v < lo[p * 4 + c] - threshold || v > hi[p * 4 + c] + threshold) {
        marks[p] = 1;
        break;
      }
    }
  }
}

// Compares two same-sized pictures, leaving out the pixels the mask marks (non-zero red).
// Regions are boxes in pixels {x, y, w, h}. Returns the share of differing pixels among
// the compared ones, the same for each region (with the share of it the mask left to
// compare), and the marks (1 where the pictures differ).
export function comparePictures(a, b, mask, tolerance, regions = []) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`pictures of different sizes: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  const { width, height } = a;
  const marks = new Uint8Array(width * height);
  markUnexplained(a.rgba, envelope(b.rgba, width, height, tolerance.radius), tolerance.threshold, marks);
  markUnexplained(b.rgba, envelope(a.rgba, width, height, tolerance.radius), tolerance.threshold, marks);
  const count = (x0, y0, x1, y1) => {
    let compared = 0, differing = 0;
    for (let y = Math.max(0, y0); y < Math.min(height, y1); y++) {
      for (let x = Math.max(0, x0); x < Math.min(width, x1); x++) {
        const p = y * width + x;
        if (mask && mask.rgba[p * 4]) continue;
        compared++;
        differing += marks[p];
      }
    }
    return { compared, differing, share: compared ? differing / compared : 0 };
  };
  const whole = count(0, 0, width, height);
  return {
    share: whole.share,
    differing: whole.differing,
    marks,
    regions: regions.map((r) => {
      const x0 = Math.floor(r.x), y0 = Math.floor(r.y), x1 = Math.ceil(r.x + r.w), y1 = Math.ceil(r.y + r.h);
      const c = count(x0, y0, x1, y1);
      return { ...c, comparedShare: c.compared / Math.max(1, (x1 - x0) * (y1 - y0)) };
    }),
  };
}

// A picture to look at: the first picture dimmed, differing pixels red, masked ones blue.
export function diffPicture(a, mask, marks) {
  const out = new Uint8Array(a.rgba.length);
  for (let p = 0; p < marks.length; p++) {
    const grey = (a.rgba[p * 4] + a.rgba[p * 4 + 1] + a.rgba[p * 4 + 2]) / 9;
    const masked = mask && mask.rgba[p * 4];
    out[p * 4] = marks[p] && !masked ? 255 : grey;
    out[p * 4 + 1] = grey;
    out[p * 4 + 2] = masked ? Math.min(255, grey + 90) : grey;
    out[p * 4 + 3] = 255;
  }
  return { width: a.width, height: a.height, rgba: out };
}
