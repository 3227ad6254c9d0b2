// A phone's slow network in front of a server of the page: one pipe of a fixed number of bytes a
// second, shared by every response that is under way, and a fixed wait before each response
// starts (a round trip's latency). It forwards each request to `upstream` (with its headers,
// so the upstream's choice of encoding holds) and logs every response: its file, when it was
// asked for and finished, and its bytes, with the time each chunk left the pipe, so that a
// caller can count the bytes sent before any moment of the page.
//
//   const link = await throttledLink({ upstream: "http://127.0.0.1:8080/" });
//   ... link.url, link.log, link.bytesBefore(epochMs), await link.close()
import { createServer, request as httpRequest } from "node:http";

export async function throttledLink({
  upstream,
  bytesPerSecond = 200000,
  latencyMs = 150,
  host = "127.0.0.1",
} = {}) {
  const target = new URL(upstream);
  const log = []; // { file, encoding, requested, started, finished, bytes }
  const chunks = []; // { at, bytes }: every slice that left the pipe
  const active = new Set(); // streams with bytes waiting: { queue: [Buffer], response, done }
  // Requests to the upstream under way: closed with the link, so that none is left waiting for
  // a browser that has gone (the upstream could not close while one stays open).
  const forwards = new Set();

  // The pipe: every few milliseconds its share of bytes goes round the waiting streams in turn,
  // a slice each, so that concurrent responses split the link as TCP flows roughly do.
  // The share is of the time that really passed, since a timer may fire late.
  const tickMs = 10;
  let carry = 0;
  let last = Date.now();
  const timer = setInterval(() => {
    const now = Date.now();
    const passed = now - last;
    last = now;
    if (active.size === 0) {
      carry = 0;
      return;
    }
    carry = Math.min(carry + (passed * bytesPerSecond) / 1000, (bytesPerSecond * 5 * tickMs) / 1000);
    const slice = 1400; // about one packet
    while (carry >= 1 && active.size > 0) {
      for (const stream of [...active]) {
        if (carry < 1) break;
        const head = stream.queue[0];
        if (!head) continue;
        const size = Math.min(slice, head.length, Math.floor(carry));
        if (size <= 0) break;
        stream.response.write(head.subarray(0, size));
        carry -= size;
        stream.entry.bytes += size;
        chunks.push({ at: Date.now(), bytes: size });
        if (size === head.length) stream.queue.shift();
        else stream.queue[0] = head.subarray(size);
        if (stream.queue.length === 0 && stream.ended) {
          active.delete(stream);
          stream.response.end();
          stream.entry.finished = Date.now();
        }
      }
    }
  }, tickMs);

  const server = createServer((request, response) => {
    const entry = {
      file: request.url,
      encoding: "",
      requested: Date.now(),
      started: null,
      finished: null,
      bytes: 0,
    };
    log.push(entry);
    const headers = { ...request.headers, host: target.host };
    setTimeout(() => {
      if (response.destroyed) return;  // the browser gave up on it while it waited
      const forward = httpRequest(
        { host: target.hostname, port: target.port, path: request.url, method: request.method, headers },
        (answer) => {
          entry.started = Date.now();
          entry.encoding = answer.headers["content-encoding"] || "";
          response.writeHead(answer.statusCode, answer.headers);
          const stream = { queue: [], response, entry, ended: false };
          answer.on("data", (data) => {
            stream.queue.push(data);
            active.add(stream);
          });
          answer.on("end", () => {
            stream.ended = true;
            if (stream.queue.length === 0) {
              active.delete(stream);
              response.end();
              entry.finished = Date.now();
            }
          });
        },
      );
      forwards.add(forward);
      forward.on("close", () => forwards.delete(forward));
      forward.on("error", () => response.destroy());
      request.pipe(forward);
    }, latencyMs);
    // A response the browser gave up on leaves the pipe.
    response.on("close", () => {
      for (const stream of active) if (stream.response === response) active.delete(stream);
    });
  });

  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, host, resolve);
  });
  return {
    url: `http://${host}:${server.address().port}/`,
    log,
    // The bytes that had left the pipe by a moment (ms since the epoch).
    bytesBefore: (at) => chunks.reduce((sum, c) => (c.at <= at ? sum + c.bytes : sum), 0),
    bytesSent: () => chunks.reduce((sum, c) => sum + c.bytes, 0),
    close: () =>
      new Promise((done) => {
        clearInterval(timer);
        for (const forward of forwards) forward.destroy();
        server.closeAllConnections?.();
        server.close(done);
      }),
  };
}
