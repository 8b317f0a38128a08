// Runs an ONNX model with ONNX Runtime's CPU provider (npm onnxruntime-node) on .npy inputs.
//   NODE_PATH=<scratch>/node_modules node ort_run.cjs MODEL [--threads N] [--reps R]
//       --in NAME=FILE.npy ... [--out DIR]
// Prints one JSON line: {"load_ms":..,"cpu_ms":..,"run_ms":[..]} (first run excluded as
// warm-up; cpu_ms is the process's CPU time over the timed runs) and
// writes each output as DIR/<name>.npy.
'use strict';
const path = require('path');
const ort = require('onnxruntime-node');
const npy = require('./npy.cjs');

async function main() {
  const args = process.argv.slice(2);
  const model = args.shift();
  let threads = 1;
  let reps = 1;
  let out = null;
  const feeds = {};
  while (args.length) {
    const flag = args.shift();
    const value = args.shift();
    if (flag === '--threads') threads = Number(value);
    else if (flag === '--reps') reps = Number(value);
    else if (flag === '--out') out = value;
    else if (flag === '--in') {
      const eq = value.indexOf('=');
      const t = npy.read(value.slice(eq + 1));
      feeds[value.slice(0, eq)] = new ort.Tensor(t.type, t.data, t.shape);
    } else throw new Error(`unknown flag ${flag}`);
  }

  const t0 = process.hrtime.bigint();
  const session = await ort.InferenceSession.create(model, {
    executionProviders: ['cpu'],
    intraOpNumThreads: threads,
    interOpNumThreads: 1,
    executionMode: 'sequential',
    graphOptimizationLevel: 'all',
  });
  const loadMs = Number(process.hrtime.bigint() - t0) / 1e6;

  let results = await session.run(feeds);
  const runMs = [];
  const cpuStart = process.cpuUsage();
  for (let i = 0; i < reps; i++) {
    const start = process.hrtime.bigint();
    results = await session.run(feeds);
    runMs.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  const cpu = process.cpuUsage(cpuStart);
  if (out) {
    for (const [name, t] of Object.entries(results)) {
      npy.write(path.join(out, `${name}.npy`), t.type, t.data, t.dims);
    }
  }
  console.log(JSON.stringify({ load_ms: loadMs, cpu_ms: (cpu.user + cpu.system) / 1e3, run_ms: runMs }));
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
