// Starts the program in the page: checks that the browser can run it,
// chooses the language, fetches the program with a progress bar (and, for
// one language only, the files that language needs) and hands the canvas
// to it. Everything comes from this folder.
'use strict';

(function () {
  const site = JSON.parse(document.getElementById('site').textContent);
  const canvas = document.getElementById('screen');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const missing = document.getElementById('missing');

  function fail(text) {
    missing.textContent = text;
    missing.hidden = false;
    progress.hidden = true;
    status.hidden = true;
    document.documentElement.dataset.quorvel = 'failed';
  }

  // What the program cannot do without: WebAssembly, and WebGL, with which
  // it draws.
  function webGL() {
    try {
      const c = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (c.getContext('webgl2') || c.getContext('webgl')));
    } catch (e) {
      return false;
    }
  }
  const lacks = [];
  if (typeof WebAssembly !== 'object') lacks.push('WebAssembly');
  if (!webGL()) lacks.push('WebGL');
  if (lacks.length > 0) {
    // A browser's settings can switch WebGL off; WebAssembly is missing
    // where the browser is old or a policy forbids it.
    const why = lacks.includes('WebAssembly')
      ? 'A current Chrome, Edge, Firefox or Safari has both (a school\'s browser policy may forbid WebAssembly), '
      : 'A current Chrome, Edge, Firefox or Safari has both (WebGL may be switched off in its settings), ';
    fail('This browser has no ' + lacks.join(' and no ') + ', which the program needs. ' + why +
         'or use the desktop program for Linux or Windows.');
    return;
  }

  // Over plain http from another computer (not https, not this computer)
  // a browser keeps no offline copy and gives the page no clipboard: the
  // page says so, once, in a line that can be closed.
  if (!window.isSecureContext) {
    const note = document.getElementById('insecure');
    note.hidden = false;
    document.getElementById('insecure-close').addEventListener('click', function () { note.hidden = true; });
  }

  // The language: ?lang=xx, else the browser's languages, most wanted
  // first; the first the program speaks, as the desktop program chooses
  // from the desktop's languages (same language and script, the same
  // territory first). English where none is spoken, or English comes
  // first.
  const params = new URLSearchParams(location.search);
  function chooseLanguage(wanted) {
    for (const tag of wanted) {
      const parts = tag.replace(/_/g, '-').split('-');
      const language = parts[0].toLowerCase();
      if (language === 'en') return '';
      let script = '';
      let territory = '';
      for (const p of parts.slice(1)) {
        if (p.length === 4) script = p.toLowerCase();
        else if (p.length === 2 || p.length === 3) territory = p.toUpperCase();
      }
      // Chinese of Taiwan, Hong Kong and Macao is written in traditional
      // characters, which the Chinese translation is not.
      if (language === 'zh' && !script) script = ['TW', 'HK', 'MO'].includes(territory) ? 'hant' : 'hans';
      let sameLanguage = '';
      for (const name of site.languages) {
        const [haveLanguage, haveTerritory] = name.split('_');
        if (haveLanguage !== language) continue;
        if (language === 'zh' && script !== 'hans') continue;
        if (haveTerritory && haveTerritory === territory) return name;
        if (!sameLanguage) sameLanguage = name;
      }
      if (sameLanguage) return sameLanguage;
    }
    return '';
  }
  const asked = params.get('lang');
  const language = chooseLanguage(asked ? [asked] : (navigator.languages || [navigator.language || 'en']));
  const extras = (site.extras[language] || []);
  document.documentElement.lang = language ? language.replace('_', '-') : 'en';

  // The program's windows were drawn for a screen of at least this many
  // pixels (the largest, the gate windows with the why view beside their
  // truth table, with the title bars Qt draws). A smaller page gets the
  // program scaled down until that room fits, and the program places its
  // windows in the room (it moves a window into the page when it opens,
  // and again on a resize). On a touch screen the room fits either way
  // round, so that a rotation leaves every window whole.
  const room = { width: 1024, height: 820 };
  // In hundredths, so that a factor reads the same to the program.
  function fitting() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    let fit = Math.min(1, w / room.width, h / room.height);
    if (matchMedia('(pointer: coarse)').matches)
      fit = Math.min(fit, Math.min(w, h) / room.width, Math.max(w, h) / room.height);
    return Math.floor(fit * 100) / 100;
  }
  // Qt scales the program (QT_SCALE_FACTOR, set once at the start) and
  // then draws at the page's own device pixels (sharp text), but no
  // further than one device pixel for each of the program's pixels: Qt
  // for WebAssembly of this version leaves parts of a window undrawn
  // below that.
  const least = Math.ceil(100 / (window.devicePixelRatio || 1)) / 100;
  const scale = Math.min(1, Math.max(fitting(), least));
  // The rest, on a page of ratio 1 smaller than the room or on a phone of
  // ratio 2, is the browser's: the canvas, as large as the room, is drawn
  // smaller (a CSS transform: softer text). Qt takes the canvas's size
  // from its bounding box, which the transform shrinks, so the canvas
  // reports the size it is laid out with; the page hands the program
  // each touch where it falls on that canvas. Laid out again on a resize
  // (before Qt reads the new size: this listener comes first).
  let pageScale = 1;
  const boundingBox = HTMLElement.prototype.getBoundingClientRect;
  canvas.getBoundingClientRect = function () {
    const box = boundingBox.call(this);
    return pageScale === 1 ? box : new DOMRect(box.x, box.y, this.offsetWidth, this.offsetHeight);
  };
  function layOutCanvas() {
    pageScale = Math.min(1, fitting() / scale);
    canvas.style.width = pageScale < 1 ? window.innerWidth / pageScale + 'px' : '';
    canvas.style.height = pageScale < 1 ? window.innerHeight / pageScale + 'px' : '';
    canvas.style.transform = pageScale < 1 ? 'scale(' + pageScale + ')' : '';
    // The program's pixel in CSS pixels, for the tests.
    document.documentElement.dataset.scale = String(scale * pageScale);
  }
  layOutCanvas();
  // A point of the page (CSS pixels) where it falls on the canvas as the
  // program has it.
  function onCanvas(x, y) {
    if (pageScale === 1) return { x: x, y: y };
    const box = boundingBox.call(canvas);
    return { x: box.left + (x - box.left) / pageScale, y: box.top + (y - box.top) / pageScale };
  }
  function programTouch(t) {
    const at = onCanvas(t.clientX, t.clientY);
    return new Touch({
      identifier: t.identifier, target: canvas, clientX: at.x, clientY: at.y,
      pageX: at.x + window.scrollX, pageY: at.y + window.scrollY, screenX: t.screenX, screenY: t.screenY,
    });
  }

  // Screen readers: the program hands the page its accessibility tree (the
  // names, roles, states and descriptions a desktop's screen reader gets)
  // whenever it changes, and the page keeps an element for each node over
  // its control, transparent and letting the pointer through to the
  // canvas. A screen reader's click on an element works the control.
  const access = document.getElementById('access');
  const spoken = document.getElementById('access-live');
  const roles = {
    0x02: 'menubar', 0x0A: 'group', 0x0B: 'menu', 0x0C: 'menuitem', 0x09: 'dialog', 0x12: 'dialog', 0x14: 'group',
    0x18: 'table', 0x19: 'columnheader', 0x1C: 'row', 0x1D: 'cell', 0x21: 'list', 0x22: 'listitem',
    0x28: 'img', 0x2B: 'button', 0x2C: 'checkbox', 0x2D: 'radio', 0x29: 'note', 0x2A: 'textbox',
    0x35: 'img', 0x10: 'group', 0x08: 'alert',
  };
  // The program once it runs (its functions for the page).
  let running = null;
  // Each node keeps its element from one tree to the next, so that a
  // screen reader's place stays where it was.
  const elements = new Map();
  function elementOf(n) {
    let e = elements.get(n.id);
    if (!e) {
      e = document.createElement('div');
      e.dataset.node = n.id;
      e.addEventListener('click', function (event) {
        event.stopPropagation();
        if (running) running.quorvelPress(n.id);
      });
      elements.set(n.id, e);
    }
    return e;
  }
  function set(e, name, value) {
    if (value === null || value === '') e.removeAttribute(name);
    else if (e.getAttribute(name) !== value) e.setAttribute(name, value);
  }
  let descriptions = new Map();
  let tree = '[]';
  window.quorvelAccessibleTree = function (json) {
    tree = json;
    const nodes = JSON.parse(json);
    const factor = scale * pageScale;
    const boxes = new Map();
    const said = new Map();
    const seen = new Set();
    let announce = '';
    for (const n of nodes) {
      const e = elementOf(n);
      const role = roles[n.role] || null;
      set(e, 'role', role);
      set(e, 'aria-label', n.name);
      set(e, 'aria-description', n.description);
      set(e, 'aria-checked', n.checkable ? (n.checked ? 'true' : 'false') : null);
      set(e, 'aria-disabled', n.disabled ? 'true' : null);
      const text = role === 'note' || role === 'cell' || role === 'columnheader' ? (n.name || n.value) : '';
      if (e.firstChild === null ? text !== '' : e.firstChild.nodeType !== Node.TEXT_NODE || e.firstChild.data !== text) {
        for (const c of Array.from(e.childNodes)) if (c.nodeType === Node.TEXT_NODE) c.remove();
        if (text) e.prepend(text);
      }
      const parent = boxes.get(n.parent) || { x: 0, y: 0 };
      e.style.left = (n.x - parent.x) * factor + 'px';
      e.style.top = (n.y - parent.y) * factor + 'px';
      e.style.width = n.width * factor + 'px';
      e.style.height = n.height * factor + 'px';
      const container = n.parent && elements.has(n.parent) && seen.has(n.parent) ? elements.get(n.parent) : access;
      // Under its parent; a new one after those there already.
      if (e.parentNode !== container) container.appendChild(e);
      boxes.set(n.id, n);
      seen.add(n.id);
      said.set(n.id, n.description);
      // A description that changes (the why view's explanation) is said
      // once it has changed, politely.
      const before = descriptions.get(n.id);
      if (n.description && before !== undefined && before !== n.description) announce = n.description;
    }
    for (const [id, e] of elements)
      if (!seen.has(id)) {
        e.remove();
        elements.delete(id);
      }
    descriptions = said;
    if (announce) spoken.textContent = announce;
  };
  window.addEventListener('resize', function () {
    layOutCanvas();
    window.quorvelAccessibleTree(tree);
  });

  // A gate to open at once, for a link to one gate (?gate=cmos-nand).
  const gate = site.gates.includes(params.get('gate')) ? params.get('gate') : '';

  // Fetches a file, counting its bytes into the progress bar (against the
  // sizes the site was made with: a server that compresses sends fewer
  // bytes than the file has).
  const total = site.wasmBytes + extras.reduce(function (sum, e) { return sum + e.bytes; }, 0);
  let loaded = 0;
  async function fetchChecked(path) {
    const response = await fetch(path);
    if (!response.ok) throw new Error(path + ': ' + response.status + ' ' + response.statusText);
    return response;
  }
  async function readCounted(response) {
    const chunks = [];
    let length = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      loaded += value.length;
      progress.value = Math.min(1, loaded / total);
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) {
      whole.set(c, at);
      at += c.length;
    }
    return whole;
  }
  async function fetchBytes(path) {
    return readCounted(await fetchChecked(path));
  }
  // The program is compiled while it downloads, from the response itself
  // (so that the browser can keep the compiled code for the next visit);
  // a copy of the stream counts the progress. A server that sends another
  // MIME type than application/wasm gets it compiled once complete.
  async function fetchProgram(path) {
    const response = await fetchChecked(path);
    const copy = response.clone();
    const type = response.headers.get('Content-Type') || '';
    if (WebAssembly.compileStreaming && type.startsWith('application/wasm')) {
      const [module] = await Promise.all([WebAssembly.compileStreaming(response), readCounted(copy)]);
      return module;
    }
    return WebAssembly.compile(await readCounted(copy));
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = function () { reject(new Error(src + ' could not be loaded')); };
      document.body.appendChild(s);
    });
  }

  async function start() {
    const [program, files] = await Promise.all([
      fetchProgram(site.program),
      // Without one of these (offline, on a first visit in another
      // language) the program still starts: Qt's buttons then speak
      // English, and Chinese lacks its font.
      Promise.all(extras.map(function (e) {
        return fetchBytes(e.path).then(function (bytes) { return { to: e.to, bytes: bytes }; },
                                       function (error) { console.warn(error.message); return null; });
      })).then(function (all) { return all.filter(function (f) { return f !== null; }); }),
      loadScript(site.glue),
    ]);
    performance.mark('quorvel-loaded');
    status.textContent = 'Starting…';
    await createQtAppInstance({
      qtContainerElements: [canvas],
      qtFontDpi: 96,
      instantiateWasm: function (imports, done) {
        WebAssembly.instantiate(program, imports).then(function (instance) { done(instance, program); },
                                                       function (e) { fail('The program could not start: ' + e); });
        return {};
      },
      preRun: [function (module) {
        performance.mark('quorvel-instantiated');
        running = module;
        // What the program reads at start: the language, the gate, and the
        // files this language needs in its file system.
        module.ENV.LANGUAGE = language || 'en';
        if (scale < 1) module.ENV.QT_SCALE_FACTOR = String(scale);
        if (gate) module.ENV.QUORVEL_GATE = gate;
        for (const f of files) {
          const folder = f.to.substring(0, f.to.lastIndexOf('/'));
          module.FS.mkdirTree(folder);
          module.FS.writeFile(f.to, f.bytes);
        }
      }],
      postRun: [function () {
        document.documentElement.classList.add('running');
        document.documentElement.dataset.quorvel = 'running';
        performance.mark('quorvel-running');
        // The program draws its windows in the next animation frame, in
        // which this comes after it: the first paint.
        requestAnimationFrame(function () { performance.mark('quorvel-first-frame'); });
        canvas.focus();
        keepFocus();
        pinchToPage();
        if (scale < 1) mouseAsFinger();
        // After the first visit the page starts without the network: the
        // service worker keeps a copy of the files (registered once the
        // program runs, so as not to share the first download with it).
        // The browser asks the server for sw.js itself on every visit,
        // never its HTTP cache, so that a new site is found at once.
        if ('serviceWorker' in navigator && window.isSecureContext)
          navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
            .catch(function (e) { console.warn('service worker:', e); });
      }],
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (text) {
        document.documentElement.classList.remove('running');
        fail('The program stopped: ' + text + '. Reload the page to start it again.');
      },
    });
  }
  // Tab moves the focus between the program's controls, not out of the
  // canvas: the browser would otherwise take it to the page, and the keys
  // (A, B) would no longer reach the program.
  function keepFocus() {
    canvas.addEventListener('keydown', function (e) {
      if (e.key === 'Tab') e.preventDefault();
    });
  }

  // Two fingers zoom the page (as the canvas's touch-action allows), one
  // finger is the program's. Qt for WebAssembly claims every touch it is
  // given (it cancels the browser's handling of it), so it is given a copy
  // of each one-finger touch, never the browser's own: the browser is then
  // free to zoom when a second finger comes, and the program's press ends
  // there (cancelled).
  function pinchToPage() {
    let pressed = false;
    function copy(type, e) {
      canvas.dispatchEvent(new TouchEvent(type, {
        bubbles: true, cancelable: true, composed: true, view: window,
        touches: Array.from(e.touches, programTouch), targetTouches: Array.from(e.targetTouches, programTouch),
        changedTouches: Array.from(e.changedTouches, programTouch),
        ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, altKey: e.altKey, metaKey: e.metaKey,
      }));
    }
    function handle(e) {
      if (e.target !== canvas || !e.isTrusted) return;
      e.stopImmediatePropagation();
      if (e.touches.length > 1 || (e.type === 'touchstart' && pressed)) {
        if (pressed) copy('touchcancel', e);
        pressed = false;
        return;
      }
      if (e.type === 'touchstart') pressed = true;
      else if (!pressed) return;
      if (e.type === 'touchend' || e.type === 'touchcancel') pressed = false;
      copy(e.type, e);
    }
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
      window.addEventListener(type, handle, { capture: true, passive: true });
  }

  // Qt for WebAssembly of this version places a scaled program's mouse
  // wrongly (its touches it places right): on a scaled page the mouse's
  // press, moves while pressed and release go to the program as a finger's.
  // (Pointing without a press is then lost; the program moves a window
  // by its title bar for a finger too.)
  function mouseAsFinger() {
    let down = false;
    function finger(type, e) {
      const t = programTouch({ identifier: 1, clientX: e.clientX, clientY: e.clientY,
                               screenX: e.screenX, screenY: e.screenY });
      const now = type === 'touchend' ? [] : [t];
      canvas.dispatchEvent(new TouchEvent(type, {
        bubbles: true, cancelable: true, composed: true, view: window,
        touches: now, targetTouches: now, changedTouches: [t],
        ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, altKey: e.altKey, metaKey: e.metaKey,
      }));
    }
    function handle(e) {
      if (e.target !== canvas || e.pointerType !== 'mouse' || !e.isTrusted) return;
      e.stopImmediatePropagation();
      if (e.type === 'pointerdown' && e.button === 0 && !down) {
        down = true;
        finger('touchstart', e);
      } else if (e.type === 'pointermove' && down) {
        finger('touchmove', e);
      } else if (e.type === 'pointerup' && e.button === 0 && down) {
        down = false;
        finger('touchend', e);
      }
    }
    for (const type of ['pointerdown', 'pointermove', 'pointerup'])
      window.addEventListener(type, handle, { capture: true });
  }

  start().catch(function (e) { fail('The program could not be loaded: ' + e.message); });
})();
