// Drives a page in Debian's headless chromium for the browser tests, as xdotool drives a window on the desktop:
// reads one command a line on standard input and answers each with one line on standard output once it has been
// carried out. The page's console lines come out as they are written, each as "console TYPE TEXT" (the program's
// standard output is of type log, its standard error of type error).
//   node web/drive.mjs URL [DOWNLOADS]   (DOWNLOADS: the folder the page's downloads land in, from its start)
// Commands (positions in page pixels; the canvas's top-left corner is the page's):
//   move X Y | down [BUTTON] | up [BUTTON] | wheel DY | key KEY | keydown KEY | keyup KEY   -> "done VERB"
//   shot PATH          a screenshot of the page as PNG      -> "shot"
//   state              the line below the canvas             -> "state TEXT"
//   until TEXT         waits until the line below the canvas reads TEXT (or 600 s pass: a stuck page) -> "state TEXT"
//   untilstarts TEXT   waits until the line below the canvas starts with TEXT (the same bound) -> "state TEXT..."
//   fullscreen         whether the page is in full screen    -> "fullscreen yes|no"
//   eval SCRIPT        runs a script in the page (awaiting a promise it gives), with the user's gesture, as the
//                      browser's own controls act -> "value JSON"
// The commands that only look (state, until, untilstarts, fullscreen) carry no gesture of the user's.
//   quit
import puppeteer from 'puppeteer-core';
import readline from 'node:readline';

const say = (line) => process.stdout.write(line + '\n');
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  // A page's sound waits for the user's activation, as in a browser of a user's (headless chromium plays it at once).
  // SPARKFIELD_BROWSER_FLAGS adds a test's own (e.g. --disable-webgl2, a browser without WebGL 2).
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage',
    '--autoplay-policy=document-user-activation-required',
    ...(process.env.SPARKFIELD_BROWSER_FLAGS || '').split(' ').filter((flag) => flag)],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1300, height: 760 });
  page.on('console', (message) => say('console ' + message.type() + ' ' + message.text()));
  page.on('pageerror', (error) => say('console pageerror ' + String(error).split('\n')[0]));
  const cdp = await page.target().createCDPSession();
  if (process.argv[3])
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: process.argv[3] });
  // What the commands that only look read, without the user's gesture that Puppeteer's evaluations carry: looking
  // must not give the page the user's activation (under which, say, its sound would start unasked).
  const look = async (expression) =>
    (await cdp.send('Runtime.evaluate', { expression, returnByValue: true, userGesture: false })).result.value;
  const shownState = () => look("document.getElementById('state').textContent");
  await page.goto(process.argv[2]);
  say('loaded');
  const buttons = { 0: 'left', 1: 'middle', 2: 'right' };
  for await (const line of readline.createInterface({ input: process.stdin })) {
    const [verb, ...args] = line.trim().split(/\s+/);
    if (verb === 'move') await page.mouse.move(Number(args[0]), Number(args[1]));
    else if (verb === 'down') await page.mouse.down({ button: buttons[args[0] ?? 0] });
    else if (verb === 'up') await page.mouse.up({ button: buttons[args[0] ?? 0] });
    else if (verb === 'wheel') await page.mouse.wheel({ deltaY: Number(args[0]) });
    else if (verb === 'key') await page.keyboard.press(args[0]);
    else if (verb === 'keydown') await page.keyboard.down(args[0]);
    else if (verb === 'keyup') await page.keyboard.up(args[0]);
    else if (verb === 'shot') {
      await page.screenshot({ path: args[0] });
      say('shot');
      continue;
    } else if (verb === 'state') {
      say('state ' + (await shownState()));
      continue;
    } else if (verb === 'until' || verb === 'untilstarts') {
      const wanted = args.join(' ');
      const whole = verb === 'until';
      for (const end = Date.now() + 600000; Date.now() < end; ) {
        const shown = await shownState();
        if (whole ? shown === wanted : shown.startsWith(wanted)) break;
        await new Promise((done) => setTimeout(done, 20));
      }
      say('state ' + (await shownState()));
      continue;
    } else if (verb === 'eval') {
      say('value ' + JSON.stringify(await page.evaluate(args.join(' ')).catch((e) => 'error ' + e.message)));
      continue;
    } else if (verb === 'fullscreen') {
      say('fullscreen ' + ((await look('document.fullscreenElement !== null')) ? 'yes' : 'no'));
      continue;
    } else if (verb === 'quit') break;
    say('done ' + verb);
  }
} finally {
  await browser.close();
}
