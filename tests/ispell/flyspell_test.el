;;; flyspell_test.el --- Emacs's own spell-checking modes, driven by velk-ispell or by Enchant.  -*- lexical-binding: t -*-
;; Run: emacs --batch -Q -l flyspell_test.el PROGRAM DICTIONARY TEXT EXPECTED WORD CORRECTION
;; PROGRAM is velk-ispell, with a dictionary entry written here, or enchant-2 with Velk's
;; provider, where DICTIONARY is a language's name (pl_PL) and nothing else is written.
;; flyspell-buffer marks the unknown words of TEXT; their places ("LINE:COLUMN WORD", one per
;; line) must be those of EXPECTED. Then ispell.el's corrections for WORD must offer
;; CORRECTION. Prints what differs and exits 1, else exits 0.

(require 'ispell)
(require 'flyspell)

(let* ((args command-line-args-left)
       (program (nth 0 args))
       (dictionary (nth 1 args))
       (text (nth 2 args))
       (expected-file (nth 3 args))
       (word (nth 4 args))
       (correction (nth 5 args))
       (failed nil))
  (setq command-line-args-left nil)
  ;; The test's own HOME, where ispell.el starts the process.
  (make-directory (expand-file-name "~/") t)
  (setq ispell-program-name program
        flyspell-issue-message-flag nil)
  (if (string-prefix-p "enchant" (file-name-nondirectory program))
      ;; Enchant: the language's name alone; ispell.el asks Enchant for the rest. Enchant's
      ;; own personal list, as a user has it: enchant-2 -a offers no corrections under -p.
      (setq ispell-dictionary dictionary)
    (setq ispell-personal-dictionary (make-temp-file "velk-personal"))
    ;; UTF-8 both ways, and the word characters of every script; hyphens are left out, so
    ;; that flyspell marks the unknown part of a hyphenated word.
    (setq ispell-local-dictionary-alist
          `(("velk" "[[:alpha:]]" "[^[:alpha:]]" "['’ʼ]" t ("-d" ,dictionary) nil utf-8))
          ispell-dictionary "velk"))
  (find-file text)
  (flyspell-mode 1)
  (flyspell-buffer)
  (let ((marked
         (mapcar (lambda (o)
                   (save-excursion
                     (goto-char (overlay-start o))
                     (format "%d:%d %s" (line-number-at-pos) (1+ (current-column))
                             (buffer-substring-no-properties (overlay-start o)
                                                             (overlay-end o)))))
                 (sort (seq-filter (lambda (o) (overlay-get o 'flyspell-overlay))
                                   (overlays-in (point-min) (point-max)))
                       (lambda (a b) (< (overlay-start a) (overlay-start b))))))
        (expected (with-temp-buffer
                    (insert-file-contents expected-file)
                    (split-string (buffer-string) "\n" t))))
    (unless (equal marked expected)
      (setq failed t)
      (princ (format "flyspell marked:\n  %s\nexpected:\n  %s\n"
                     (mapconcat #'identity marked "\n  ")
                     (mapconcat #'identity expected "\n  ")))))
  ;; What ispell-word asks the process for a word, and the list of corrections it offers.
  (ispell-init-process)
  (ispell-send-string "%\n")
  (ispell-send-string (concat "^" word "\n"))
  (while (progn (ispell-accept-output) (not (string= "" (car ispell-filter)))))
  (setq ispell-filter (cdr ispell-filter))
  (let ((poss (ispell-parse-output (car ispell-filter))))
    (unless (and (listp poss) (member correction (nth 2 poss)))
      (setq failed t)
      (princ (format "ispell.el's corrections for %s: %S; %s is not among them\n"
                     word poss correction))))
  (ispell-kill-ispell t)
  (kill-emacs (if failed 1 0)))
