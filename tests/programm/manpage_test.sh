#!/bin/sh
# Every option that PROGRAM --help lists (-x, --long-name) appears in its manual page, and
# the page has a section of examples (EXAMPLES, or BEISPIELE in the German page).
#   usage: manpage_test.sh PROGRAM PAGE.1.gz
set -u
programm=$1 seite=$2
optionen=$(env -u DISPLAY -u WAYLAND_DISPLAY "$programm" --help |
  grep -oE '^ +(-[A-Za-z0-9], )?--?[A-Za-z0-9][A-Za-z0-9-]*' | tr ',' '\n' | tr -d ' ' | sort -u)
[ -n "$optionen" ] || { echo "FAIL: $programm --help lists no option"; exit 1; }
# roff writes a dash as "\-" and switches fonts with "\fB", "\fR", ...
text=$(gzip -dc "$seite" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
status=0
for o in $optionen; do
  if printf '%s\n' "$text" | grep -qE -- "(^|[^A-Za-z0-9-])$o([^A-Za-z0-9-]|$)"; then
    echo "ok   $o"
  else
    echo "FAIL $o is missing from $seite"
    status=1
  fi
done
if gzip -dc "$seite" | grep -qE '^\.SH "?(EXAMPLES|BEISPIELE)"?$'; then
  echo "ok   examples"
else
  echo "FAIL $seite has no section of examples"
  status=1
fi
exit $status
