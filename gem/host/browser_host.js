// The page's side of the browser host (an emscripten library): the canvas the
// screen is drawn into, scaled by a whole factor with sharp pixels; pointer
// and keyboard listeners that queue events; and the wait for input, which
// returns the page to the browser (ASYNCIFY) until an event or a time-out
// wakes the program, so an idle page runs nothing.
mergeInto(LibraryManager.library, {
  // The page's script hands over a file it put into the file system, for the
  // program to open: it waits in the queue with the input.
  // Module.atRest() tells a test that the program waits for input with no
  // time-out and nothing queued: all it was given is done.
  $TbHost__postset: 'Module["openFile"] = function(path) { TbHost.push({type: TbHost.OPEN, x: 0, y: 0, ' +
                    'button: 0, mods: 0, time: Math.floor(performance.now()) >>> 0, text: path}); };' +
                    'Module["atRest"] = function() { return TbHost.resting && !TbHost.queue.length; };',
  $TbHost: {
    canvas: null,
    ctx: null,
    image: null,        // an ImageData over the host's pixels in the module's memory
    imageAt: 0,
    imageBuffer: null,  // the memory it was made over: growth replaces it
    queue: [],
    wake: null,         // ends the current wait
    mods: 0,
    held: {},           // modifier keys down, by DOM code
    shape: 0,
    cursor: 'default',
    scale: 1,
    resting: false,     // waiting with no time-out

    MOTION: 0, PRESS: 1, RELEASE: 2, KEY: 3, OPEN: 4,

    push: function(ev) {
      // Moves between two waits are one move: only the last position counts.
      var q = TbHost.queue;
      if (ev.type === TbHost.MOTION && q.length && q[q.length - 1].type === TbHost.MOTION) q.pop();
      q.push(ev);
      TbHost.resting = false;
      if (TbHost.wake) {
        var w = TbHost.wake;
        TbHost.wake = null;
        w(1);
      }
    },

    // Modifier bits as browser_keys.h names them.
    modifiers: function(e) {
      var h = TbHost.held, m = 0;
      var pair = function(down, left, right, lbit, rbit) {
        if (!down) { delete h[left]; delete h[right]; return 0; }
        if (h[right] && !h[left]) return rbit;
        return h[right] ? lbit | rbit : lbit;
      };
      var altgr = e.getModifierState && e.getModifierState('AltGraph');
      m |= pair(e.shiftKey, 'ShiftLeft', 'ShiftRight', 0x001, 0x002);
      // AltGr reaches some systems as Control with Alt: it is neither here.
      if (!altgr) {
        m |= pair(e.ctrlKey, 'ControlLeft', 'ControlRight', 0x004, 0x008);
        m |= pair(e.altKey, 'AltLeft', 'AltRight', 0x010, 0x020);
      } else {
        m |= 0x100;
      }
      if (e.getModifierState && e.getModifierState('CapsLock')) m |= 0x040;
      if (e.getModifierState && e.getModifierState('NumLock')) m |= 0x080;
      return m;
    },

    at: function(e) {
      var r = TbHost.canvas.getBoundingClientRect();
      return {
        x: Math.floor((e.clientX - r.left) * TbHost.canvas.width / r.width),
        y: Math.floor((e.clientY - r.top) * TbHost.canvas.height / r.height)
      };
    },

    // The largest whole number of device pixels for a screen pixel at which
    // the screen fits beside the page's other parts.
    fit: function() {
      var c = TbHost.canvas, dpr = window.devicePixelRatio || 1;
      var top = c.getBoundingClientRect().top + window.scrollY;
      var w = Math.max(1, document.documentElement.clientWidth - 16);
      var h = Math.max(1, window.innerHeight - top - 8);
      var k = Math.max(1, Math.floor(Math.min(w * dpr / c.width, h * dpr / c.height)));
      TbHost.scale = k / dpr;
      c.style.width = (c.width * k / dpr) + 'px';
      c.style.height = (c.height * k / dpr) + 'px';
    },

    listen: function() {
      var c = TbHost.canvas, now = function() { return Math.floor(performance.now()) >>> 0; };
      var pointer = function(type, e) {
        var p = TbHost.at(e);
        TbHost.push({type: type, x: p.x, y: p.y, button: e.button === 2 ? 2 : e.button === 0 ? 1 : 0,
                     mods: TbHost.modifiers(e), time: now(), text: ''});
      };
      c.addEventListener('mousemove', function(e) { pointer(TbHost.MOTION, e); });
      c.addEventListener('mousedown', function(e) {
        e.preventDefault();
        c.focus();
        pointer(TbHost.PRESS, e);
      });
      // A release outside the canvas still ends a drag that began on it.
      window.addEventListener('mouseup', function(e) { pointer(TbHost.RELEASE, e); });
      window.addEventListener('mousemove', function(e) { if (e.buttons && e.target !== c) pointer(TbHost.MOTION, e); });
      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      var modifierKey = /^(Shift|Control|Alt|Meta)(Left|Right)$/;
      window.addEventListener('keydown', function(e) {
        // Keys typed into the page's own text fields stay theirs.
        var t = e.target;
        if (t && (t.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(t.tagName))) return;
        if (modifierKey.test(e.code)) { TbHost.held[e.code] = true; return; }
        if (e.metaKey) return;  // the system's own shortcuts
        e.preventDefault();     // Ctrl+S, Ctrl+O and the like are the program's
        TbHost.push({type: TbHost.KEY, x: 0, y: 0, button: 0, mods: TbHost.modifiers(e), time: now(),
                     text: e.code + '\t' + e.key});
      });
      window.addEventListener('keyup', function(e) { if (modifierKey.test(e.code)) delete TbHost.held[e.code]; });
      window.addEventListener('blur', function() { TbHost.held = {}; });
      window.addEventListener('resize', TbHost.fit);
    }
  },

  tb_host_open__deps: ['$TbHost'],
  tb_host_open: function() {
    var c = Module['canvas'] || document.getElementById('screen');
    if (!c || !c.getContext) return 0;
    c.width = 640;
    c.height = 480;
    c.style.imageRendering = 'pixelated';
    c.tabIndex = 0;
    TbHost.canvas = c;
    TbHost.ctx = c.getContext('2d', {alpha: false});
    TbHost.fit();
    TbHost.listen();
    return 1;
  },

  tb_host_present__deps: ['$TbHost'],
  tb_host_present: function(rgba, x, y, w, h) {
    if (!TbHost.ctx) return;
    if (!TbHost.image || TbHost.imageBuffer !== HEAPU8.buffer || TbHost.imageAt !== rgba) {
      TbHost.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
      TbHost.imageBuffer = HEAPU8.buffer;
      TbHost.imageAt = rgba;
    }
    TbHost.ctx.putImageData(TbHost.image, 0, 0, x, y, w, h);
    if (Module['onFrame']) Module['onFrame']();
  },

  tb_host_wait__deps: ['$TbHost'],
  tb_host_wait: function(timeout) {
    // Always through handleSleep: the program comes back into this call when
    // it resumes, and only handleSleep ends that.
    return Asyncify.handleSleep(function(wakeUp) {
      if (TbHost.queue.length) {
        wakeUp(1);  // at once: nothing unwinds
        return;
      }
      var timer = 0;
      TbHost.wake = function(v) {
        TbHost.resting = false;
        if (timer) clearTimeout(timer);
        wakeUp(v);
      };
      if (timeout >= 0) {
        timer = setTimeout(function() {
          TbHost.wake = null;
          wakeUp(0);
        }, timeout);
      }
      TbHost.resting = timeout < 0;
      if (Module['onIdle']) Module['onIdle'](timeout);
    });
  },

  tb_host_take__deps: ['$TbHost'],
  tb_host_take: function(fields, text, cap) {
    var ev = TbHost.queue.shift();
    if (!ev) return 0;
    HEAP32[(fields >> 2) + 0] = ev.type;
    HEAP32[(fields >> 2) + 1] = ev.x;
    HEAP32[(fields >> 2) + 2] = ev.y;
    HEAP32[(fields >> 2) + 3] = ev.button;
    HEAP32[(fields >> 2) + 4] = ev.mods;
    HEAP32[(fields >> 2) + 5] = ev.time;
    stringToUTF8(ev.text, text, cap);
    return 1;
  },

  // GEM's pointer shapes as the browser's own; a form of the program's own
  // as a picture of it at the screen's scale.
  tb_host_pointer__deps: ['$TbHost'],
  tb_host_pointer: function(shape, mask, data, fg, bg, hx, hy) {
    var c = TbHost.canvas;
    if (!c) return;
    var names = ['default', 'text', 'wait', 'pointer', 'grab', 'crosshair', 'crosshair', 'move'];
    var css = names[shape] || 'default';
    if (shape === 255 && mask) {
      var s = Math.max(1, Math.round(TbHost.scale * (window.devicePixelRatio || 1)));
      var pic = document.createElement('canvas');
      pic.width = pic.height = 16 * s;
      var g = pic.getContext('2d');
      var rgb = function(c) { return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')'; };
      for (var y = 0; y < 16; ++y) {
        var m = HEAPU16[(mask >> 1) + y], d = HEAPU16[(data >> 1) + y];
        for (var x = 0; x < 16; ++x) {
          var bit = 0x8000 >> x;
          if (!(m & bit) && !(d & bit)) continue;
          g.fillStyle = rgb((d & bit) ? fg : bg);
          g.fillRect(x * s, y * s, s, s);
        }
      }
      css = 'url(' + pic.toDataURL() + ') ' + hx * s + ' ' + hy * s + ', default';
    }
    TbHost.shape = shape;
    TbHost.cursor = css;
    if (c.style.cursor !== 'none') c.style.cursor = css;
  },

  tb_host_show_pointer__deps: ['$TbHost'],
  tb_host_show_pointer: function(visible) {
    if (TbHost.canvas) TbHost.canvas.style.cursor = visible ? TbHost.cursor : 'none';
  },

  tb_host_beep: function() {},

});
