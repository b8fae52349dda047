// The page's listeners: every pointer and keyboard event on a window's control goes to the
// program's input (Module.sortdemoClick, sortdemoMenu, sortdemoHover, sortdemoKeyDown,
// sortdemoKeyUp, sortdemoEditChanged), whose gate decides whether the window takes it (a tile or
// a label takes a click only while the window makes it clickable); keys go by the browser's name
// for them (event.key), which the program turns into its key codes. Which drop-down menu is open
// and which item is highlighted is the program's (sortdemoMenuTitle, sortdemoMenuKey): Alt and a
// title's letter, the arrow keys, Enter and Escape work the menus as on the desktop, and the page
// draws what the program says.
(function () {
  'use strict';

  function controlOf(node) {
    return node instanceof Element ? node.closest('[data-name]') : null;
  }

  function windowOf(element) {
    const window = element.closest('.window');
    return window ? Number(window.dataset.window) : -1;
  }

  function isWindowControl(element) {
    return element !== null && !element.classList.contains('window') && windowOf(element) >= 0;
  }

  function isMenu(element) {
    return element.classList.contains('menu') || element.classList.contains('menu-item') ||
           element.classList.contains('menu-separator');
  }

  // A control's click, a menu item's choice or a pointer move, by the window's number and the
  // control's layout name.
  function send(kind, element) {
    Module[kind](windowOf(element), element.dataset.name);
  }

  function closeMenus(except) {
    for (const open of document.querySelectorAll('.menu.open')) {
      if (open !== except) open.classList.remove('open');
    }
    Module['sortdemoMenusClosed']();
  }

  // The window that takes a key: the one the focused element is in, or, when the page itself has
  // the focus (or an element that a window hidden since held), the window in front that takes
  // input.
  function keyWindow(target) {
    const inside = target instanceof Element ? target.closest('#desktop > .window') : null;
    if (inside && !inside.hidden && !inside.inert) return Number(inside.dataset.window);
    let front = null;
    for (const window of document.querySelectorAll('#desktop > .window:not([hidden]):not([inert])')) {
      if (!front || (Number(window.style.zIndex) || 0) >= (Number(front.style.zIndex) || 0)) {
        front = window;
      }
    }
    return front ? Number(front.dataset.window) : -1;
  }

  document.addEventListener('click', function (event) {
    const target = event.target instanceof Element ? event.target : null;
    if (target === null) return;
    const ok = target.closest('.message-ok');
    if (ok) {
      Module['sortdemoMessageAnswered'](Number(ok.dataset.message));
      return;
    }
    const chart = target.closest('.chart-window');
    if (chart) {
      chartClick(chart, target);
      return;
    }
    const closeBox = target.closest('.closebox');
    if (closeBox) {
      closeMenus(null);
      Module['sortdemoCloseBox'](windowOf(closeBox));
      return;
    }
    const element = controlOf(target);
    if (!isWindowControl(element)) {
      closeMenus(null);
      return;
    }
    // A menu with items opens its list; an item without items is chosen.
    if (element.classList.contains('menu') && !element.classList.contains('menu-item')) {
      Module['sortdemoMenuTitle'](windowOf(element), element.dataset.name);
      return;
    }
    if (element.classList.contains('menu-separator') || element.classList.contains('submenu')) {
      return;
    }
    // A click on the text of a button with a mark (a radio button) reaches its input as a second
    // click; that one counts.
    if (element.classList.contains('marked') && !(target instanceof HTMLInputElement)) return;
    closeMenus(null);
    send(isMenu(element) ? 'sortdemoMenu' : 'sortdemoClick', element);
  });

  // The growth chart panel: its close box, "Сохранить..." with its choice of file, and the
  // saving itself, which is the page's own business.
  function chartClick(chart, target) {
    const choices = chart.querySelector('.chart-save');
    if (target.closest('.closebox')) {
      Module['sortdemoChartClose']();
      return;
    }
    if (target.closest('[data-name="BSave"]')) {
      choices.hidden = !choices.hidden;
      return;
    }
    const file = target.closest('[data-file]');
    if (file) {
      choices.hidden = true;
      saveChart(chart.querySelector('.chart-area svg'), file.dataset.file);
      return;
    }
    if (!target.closest('.chart-save')) choices.hidden = true;
  }

  function download(blob, file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = file;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  // The chart as drawn: the picture itself for SVG, painted into a canvas of its size for PNG.
  function saveChart(svg, file) {
    const failed = function () { Module['sortdemoChartNotSaved'](file); };
    if (!svg) {
      failed();
      return;
    }
    const text = '<?xml version="1.0" encoding="UTF-8"?>\n' +
                 new XMLSerializer().serializeToString(svg);
    const picture = new Blob([text], { type: 'image/svg+xml' });
    if (file.endsWith('.svg')) {
      download(picture, file);
      return;
    }
    const image = new Image();
    const source = URL.createObjectURL(picture);
    image.onload = function () {
      URL.revokeObjectURL(source);
      const canvas = document.createElement('canvas');
      canvas.width = svg.viewBox.baseVal.width;
      canvas.height = svg.viewBox.baseVal.height;
      const context = canvas.getContext('2d');
      if (!context) {
        failed();
        return;
      }
      context.drawImage(image, 0, 0, canvas.width, canvas.height);
      canvas.toBlob(function (png) {
        if (png) download(png, file); else failed();
      }, 'image/png');
    };
    image.onerror = function () {
      URL.revokeObjectURL(source);
      failed();
    };
    image.src = source;
  }

  // A file to open, from the browser's file picker: the input stays in the page until the learner
  // chooses or cancels (a newer request gives the older one up). At most `maxBytes` + 1 bytes are
  // read, so that the program can tell a file that is too large.
  let picker = null;
  Module['sortdemoChooseFile'] = function (request, accept, maxBytes) {
    if (picker) picker.remove();
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = accept;
    input.hidden = true;
    picker = input;
    const done = function () {
      if (picker === input) picker = null;
      input.remove();
    };
    input.addEventListener('cancel', function () {
      done();
      Module['sortdemoFileRequestEnded'](request);
    });
    input.addEventListener('change', function () {
      const file = input.files && input.files[0];
      done();
      if (!file) {
        Module['sortdemoFileRequestEnded'](request);
        return;
      }
      file.slice(0, maxBytes + 1).arrayBuffer().then(function (buffer) {
        Module['sortdemoFileRead'](request, file.name, new Uint8Array(buffer));
      }, function () {
        Module['sortdemoFileNotRead'](request, file.name, 'unreadable', 0);
      });
    });
    document.body.appendChild(input);
    input.click();
  };

  // The first `limit` bytes of a response's body (all of it when it is shorter).
  function readAtMost(response, limit) {
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    const joined = function () {
      const bytes = new Uint8Array(Math.min(size, limit));
      let at = 0;
      for (const part of parts) {
        const piece = part.subarray(0, bytes.length - at);
        bytes.set(piece, at);
        at += piece.length;
      }
      return bytes;
    };
    const next = function () {
      if (size >= limit) {
        reader.cancel().catch(function () {});
        return Promise.resolve(joined());
      }
      return reader.read().then(function (chunk) {
        if (chunk.done) return joined();
        parts.push(chunk.value);
        size += chunk.value.length;
        return next();
      });
    };
    return next();
  }

  // A file of the page's own folder `folder`, by its plain name (the program has checked it): the
  // name is one path segment of the address, and a redirect elsewhere counts as no answer.
  Module['sortdemoFetchFile'] = function (request, folder, name, maxBytes) {
    const address = new URL(folder + '/' + encodeURIComponent(name), document.baseURI);
    fetch(address, { redirect: 'error', credentials: 'same-origin' }).then(function (response) {
      if (!response.ok && response.body) response.body.cancel().catch(function () {});
      if (response.status === 404) {
        Module['sortdemoFileNotRead'](request, name, 'missing', 404);
        return;
      }
      if (!response.ok) {
        Module['sortdemoFileNotRead'](request, name, 'status', response.status);
        return;
      }
      return readAtMost(response, maxBytes + 1).then(function (bytes) {
        Module['sortdemoFileRead'](request, name, bytes);
      });
    }).catch(function () {
      Module['sortdemoFileNotRead'](request, name, 'network', 0);
    });
  };

  // A file to save: a download of the text under its name.
  Module['sortdemoDownloadText'] = function (name, bytes) {
    download(new Blob([bytes], { type: 'text/plain;charset=utf-8' }), name);
  };

  document.addEventListener('change', function (event) {
    const box = event.target;
    if (box instanceof HTMLInputElement && box.closest('.chart-window') &&
        box.dataset.name === 'CLogScale') {
      Module['sortdemoChartScale'](box.checked);
    }
  });

  document.addEventListener('mousemove', function (event) {
    const element = controlOf(event.target);
    if (isWindowControl(element) && !isMenu(element)) send('sortdemoHover', element);
  });

  document.addEventListener('input', function (event) {
    const element = controlOf(event.target);
    if (isWindowControl(element) && element.tagName === 'INPUT') {
      Module['sortdemoEditChanged'](windowOf(element), element.dataset.name, element.value);
    }
  });

  const CLICKABLE_KEYS = new Set(['Enter', ' ', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown']);
  const ARROW_KEYS = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown']);

  // A message box answers Enter and Escape with its OK, wherever the focus is; Space presses the OK
  // that has the focus.
  document.addEventListener('keydown', function (event) {
    const boxes = document.querySelectorAll('#messages .message-box');
    if (boxes.length === 0 || (event.key !== 'Enter' && event.key !== 'Escape')) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    boxes[boxes.length - 1].querySelector('.message-ok').click();
  }, true);

  // Escape closes the growth chart panel, as its close box does.
  document.addEventListener('keydown', function (event) {
    const chart = document.querySelector('.chart-window:not([hidden])');
    if (!chart || event.key !== 'Escape' || document.querySelector('#messages .message-box')) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    Module['sortdemoChartClose']();
  }, true);

  // The menus take their keys before any control: Alt and a title's letter, Alt alone, and every
  // key while a menu is open or the menu bar has a title highlighted. A key they take comes up
  // unseen too.
  const menuKeys = new Set();
  let altAlone = false;
  document.addEventListener('keydown', function (event) {
    altAlone = event.key === 'Alt' && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    if (event.ctrlKey || event.metaKey || event.key === 'Alt') return;
    const window = keyWindow(event.target);
    if (window < 0 || !Module['sortdemoMenuKey'](window, event.key || '', event.altKey)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    menuKeys.add(event.key);
  }, true);
  document.addEventListener('keyup', function (event) {
    if (event.key === 'Alt') {
      const alone = altAlone;
      altAlone = false;
      const window = alone ? keyWindow(event.target) : -1;
      if (window >= 0 && Module['sortdemoMenuAlt'](window)) {
        event.preventDefault();
        event.stopImmediatePropagation();
      }
      return;
    }
    if (!menuKeys.delete(event.key)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);

  function onKey(kind) {
    return function (event) {
      const element = controlOf(event.target);
      if (!isWindowControl(element) || isMenu(element)) return;
      // Enter and Space press a button once, from the program's key handling.
      if (element.tagName === 'BUTTON' && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
      }
      // Enter in a field is the program's too (it may press the dialog's default button): the
      // browser must not take it on to a box's OK that has the focus by then.
      if (element.tagName === 'INPUT' && event.key === 'Enter') event.preventDefault();
      // On a tile or label the learner can click, Enter and Space click it and the arrow keys
      // move to the next one, all from the program's key handling: the page does not scroll.
      if (element.classList.contains('clickable') && CLICKABLE_KEYS.has(event.key)) {
        event.preventDefault();
      }
      // The arrow keys move among a group's radio buttons from the program's key handling too.
      if (element.classList.contains('radio') && ARROW_KEYS.has(event.key)) event.preventDefault();
      Module[kind](windowOf(element), element.dataset.name, event.key || '');
    };
  }
  document.addEventListener('keydown', onKey('sortdemoKeyDown'));
  // Where the learner moves the focus (a click, Tab), the program learns of it.
  document.addEventListener('focusin', function (event) {
    const element = controlOf(event.target);
    if (!isWindowControl(element) || isMenu(element)) return;
    Module['sortdemoFocus'](windowOf(element), element.dataset.name);
  });
  document.addEventListener('keyup', onKey('sortdemoKeyUp'));
  document.addEventListener('keydown', function (event) {
    if (event.key === 'Escape') closeMenus(null);
  });

  // A menu item's shortcut (such as "Ctrl+Z") chooses it in the window the learner works in.
  document.addEventListener('keydown', function (event) {
    if (!event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1) return;
    const shortcut = 'Ctrl+' + event.key.toUpperCase();
    for (const item of document.querySelectorAll('.window:not([hidden]):not([inert]) [data-shortcut]')) {
      if (item.dataset.shortcut === shortcut) {
        event.preventDefault();
        closeMenus(null);
        send('sortdemoMenu', item);
        return;
      }
    }
  });

  // A picture box whose file cannot be loaded shows nothing, and the program says so.
  document.addEventListener('error', function (event) {
    const image = event.target;
    if (!(image instanceof HTMLImageElement) || !image.dataset.name) return;
    const path = image.getAttribute('src');
    if (!path) return;
    image.removeAttribute('src');
    Module['sortdemoPictureFailed'](path);
  }, true);

  // Focus for a window that has just been shown, once the page has drawn it.
  Module['sortdemoFocusSoon'] = function (element) {
    requestAnimationFrame(function () {
      if (element.checkVisibility()) element.focus();
    });
  };

  // Settings the page keeps for its next visit; a browser that keeps none forgets them.
  Module['sortdemoSetting'] = function (key) {
    try {
      return window.localStorage.getItem(key) || '';
    } catch (error) {
      return '';
    }
  };
  Module['sortdemoRemember'] = function (key, value) {
    try {
      window.localStorage.setItem(key, value);
    } catch (error) {
      // Nothing to keep it in.
    }
  };

  // The faces and texts the shown windows draw, as the browser's font loading takes them.
  function shownTexts() {
    const texts = [];
    for (const window of document.querySelectorAll('.window:not([hidden])')) {
      const walker = document.createTreeWalker(window, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const text = node.textContent.trim();
        const parent = node.parentElement;
        if (text && parent && parent.checkVisibility()) {
          texts.push({ font: getComputedStyle(parent).font, text: text });
        }
      }
    }
    return texts;
  }

  // The shown windows count as shown (the performance mark `name`) once the faces of their texts
  // have arrived and a frame has been drawn with them; then the page fetches the other faces, so
  // that the next window opens with its own. A face that fails to arrive leaves its text in the
  // browser's own face, as it would be drawn.
  Module['sortdemoMarkWhenReadable'] = function (name) {
    const loads = shownTexts().map(function (shown) {
      return document.fonts.load(shown.font, shown.text).catch(function () { return []; });
    });
    Promise.all(loads).then(function () {
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          performance.mark(name);
          for (const face of document.fonts) {
            if (face.status === 'unloaded') face.load().catch(function () {});
          }
        });
      });
    });
  };
})();
