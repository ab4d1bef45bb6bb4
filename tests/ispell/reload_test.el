;;; reload_test.el --- ispell.el's session with velk-ispell outlives its dictionary.  -*- lexical-binding: t -*-
;; Run: emacs --batch -Q -l reload_test.el VELK_ISPELL VELK_CLI
;; Starts the session on a dictionary, then writes another dictionary over it in place and
;; renames a third one over it: each answer after a change must come from the new file
;; alone, and Emacs, which reads the process's standard error with its answers, must see no
;; line but the answers. Prints what differs and exits 1, else exits 0.

(require 'ispell)

(let* ((args command-line-args-left)
       (program (nth 0 args))
       (cli (nth 1 args))
       (folder (make-temp-file "velk-reload" t))
       (mine (expand-file-name "mine.bin" folder))
       (failed nil))
  (setq command-line-args-left nil)
  (make-directory (expand-file-name "~/") t)
  (dolist (list '(("english" . "cat\ndog\nthe\n") ("polish" . "kot\npies\nthe\nlas\n")))
    (let ((words (expand-file-name (concat (car list) ".txt") folder)))
      (with-temp-file words (insert (cdr list)))
      (unless (eq 0 (call-process cli nil nil nil "build" "-o"
                                  (expand-file-name (concat (car list) ".bin") folder) words))
        (princ (format "velk-cli build failed for %s\n" (car list)))
        (kill-emacs 1))))
  (copy-file (expand-file-name "english.bin" folder) mine)
  (setq ispell-program-name program
        ispell-local-dictionary-alist
        `(("velk" "[[:alpha:]]" "[^[:alpha:]]" "['’ʼ]" t ("-d" ,mine) nil utf-8))
        ispell-dictionary "velk"
        ispell-personal-dictionary (make-temp-file "velk-personal"))
  (ispell-set-spellchecker-params)
  (ispell-change-dictionary "velk")
  (ispell-init-process)
  (let ((answers
         (lambda (line)
           ;; Every line the process sends for LINE, up to the blank one that ends it.
           (setq ispell-filter nil)
           (ispell-send-string (concat "^" line "\n"))
           (while (progn (ispell-accept-output 10) (not (equal "" (car ispell-filter)))))
           (reverse (cdr ispell-filter))))
        (english '("*" "# kot 5"))
        (polish '("# cat 1" "*")))
    (dolist (step `(("as opened" ignore ,english)
                    ("written over in place"
                     ,(lambda () (copy-file (expand-file-name "polish.bin" folder) mine t))
                     ,polish)
                    ("renamed over"
                     ,(lambda ()
                        (copy-file (expand-file-name "english.bin" folder) (concat mine ".new"))
                        (rename-file (concat mine ".new") mine t))
                     ,english)))
      (funcall (nth 1 step))
      (let ((got (funcall answers "cat kot")))
        (unless (equal got (nth 2 step))
          (setq failed t)
          (princ (format "%s: the answer to \"cat kot\" was %S, expected %S\n"
                         (nth 0 step) got (nth 2 step)))))))
  (ispell-kill-ispell t)
  (delete-directory folder t)
  (kill-emacs (if failed 1 0)))
