// The page inside a school's learning platform: a SCORM 1.2 run time that
// the platform's player offers as window.API in a frame around the page (or
// in the window that opened it). Found, it hears of the learner's progress:
// the step reached (cmi.core.lesson_location), given back at the next
// start (the session ends suspended until the lesson is completed, which
// is what makes a platform give it back); "incomplete" until the closing
// text, then "completed"; and the session's time, committed and finished
// when the page goes away. Not
// found, the page runs as it does anywhere else. A call the run time
// refuses is written to the console and the lesson goes on; after
// LMSFinish nothing more is called.
mergeInto(LibraryManager.library, {
  $scorm: {
    api: null,
    looked: false,
    completed: false,
    finished: false,
    began: 0,
    // How many windows up a chain of frames are searched.
    mostFrames: 10,
    // window.API in `from` or up its parents. A window of another origin
    // cannot be read, and is passed over.
    searchUp: function (from) {
      var win = from;
      for (var i = 0; win && i <= scorm.mostFrames; i++) {
        try {
          if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
        } catch (e) { /* another origin */ }
        var up = null;
        try { up = win.parent; } catch (e) { return null; }
        if (!up || up === win) return null;
        win = up;
      }
      return null;
    },
    // Up the frames, then from the window that opened this one or the
    // window whose frame this is.
    find: function () {
      var api = scorm.searchUp(window);
      var openers = [];
      try { openers.push(window.opener); } catch (e) { /* another origin */ }
      try { openers.push(window.top.opener); } catch (e) { /* another origin */ }
      for (var i = 0; !api && i < openers.length; i++)
        if (openers[i]) api = scorm.searchUp(openers[i]);
      return api;
    },
    // Calls the run time; a refusal (an error code) is logged, never thrown.
    call: function (name) {
      if (!scorm.api || scorm.finished) return '';
      var args = Array.prototype.slice.call(arguments, 1);
      var result = '';
      try {
        result = String(scorm.api[name].apply(scorm.api, args));
      } catch (e) {
        console.warn('SCORM ' + name + ' failed: ' + e);
        return '';
      }
      var code = '0';
      try { code = String(scorm.api.LMSGetLastError()); } catch (e) { /* none to tell */ }
      if (code !== '0' && code !== '') {
        var text = '';
        try { text = String(scorm.api.LMSGetErrorString(code)); } catch (e) { /* none to tell */ }
        console.warn('SCORM ' + name + '(' + args.map(JSON.stringify).join(', ') + ') failed: ' + code + ' ' + text);
      }
      return result;
    },
    // Finds the run time once and starts the session.
    start: function () {
      if (scorm.looked) return;
      scorm.looked = true;
      scorm.api = scorm.find();
      if (!scorm.api) return;
      if (scorm.call('LMSInitialize', '') !== 'true') {
        scorm.api = null;
        return;
      }
      scorm.began = Date.now();
      var status = scorm.call('LMSGetValue', 'cmi.core.lesson_status');
      scorm.completed = status === 'completed' || status === 'passed';
      if (!scorm.completed) scorm.call('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
      window.addEventListener('pagehide', scorm.finish);
    },
    // A duration as CMITimeSpan writes it: HHHH:MM:SS.SS.
    timeSpan: function (ms) {
      var hundredths = Math.max(0, Math.round(ms / 10));
      var two = function (n) { return (n < 10 ? '0' : '') + n; };
      var hours = Math.min(Math.floor(hundredths / 360000), 9999);
      var minutes = Math.floor(hundredths / 6000) % 60, seconds = Math.floor(hundredths / 100) % 60;
      return ('000' + hours).slice(-4) + ':' + two(minutes) + ':' + two(seconds) + '.' + two(hundredths % 100);
    },
    finish: function () {
      if (!scorm.api || scorm.finished) return;
      scorm.call('LMSSetValue', 'cmi.core.session_time', scorm.timeSpan(Date.now() - scorm.began));
      scorm.call('LMSSetValue', 'cmi.core.exit', scorm.completed ? '' : 'suspend');
      scorm.call('LMSCommit', '');
      scorm.call('LMSFinish', '');
      scorm.finished = true;
    }
  },
  web_progress_resumed__deps: ['$scorm'],
  web_progress_resumed: function (out, size) {
    scorm.start();
    stringToUTF8(scorm.api ? scorm.call('LMSGetValue', 'cmi.core.lesson_location') : '', out, size);
  },
  web_progress_reached__deps: ['$scorm'],
  web_progress_reached: function (place, completed) {
    scorm.start();
    if (!scorm.api || scorm.finished) return;
    scorm.call('LMSSetValue', 'cmi.core.lesson_location', UTF8ToString(place));
    if (completed) {
      scorm.completed = true;
      scorm.call('LMSSetValue', 'cmi.core.lesson_status', 'completed');
    }
    scorm.call('LMSCommit', '');
  }
});
