#!/usr/bin/env bash
# The driver program from outside: options, FILE checks, and the failures that must never
# look like a session that ran (exit status and message on standard error).
#   usage: skript_programm.sh BUILD/entropielabor-skript [SANITIZED [BUILD/nicht_blockierend]]
# SANITIZED=1 skips the memory limit (AddressSanitizer reserves far more address space).
# nicht_blockierend runs the driver with a non-blocking standard input.
set -u
skript=$1
sanitized=${2:-0}
nicht_blockierend=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# check NAME EXPECTED_STATUS STDERR_PATTERN STATUS STDERR_FILE
check() {
  local name=$1 want=$2 pattern=$3 got=$4 err=$5
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: status $got, expected $want"; cat "$err"; failed=1; return
  fi
  if ! grep -Eq -- "$pattern" "$err" || [ "$(wc -l <"$err")" -ne 1 ]; then
    echo "FAIL $name: standard error is not one line matching '$pattern':"; cat "$err"; failed=1
    return
  fi
  echo "ok   $name"
}

"$skript" "$tmp" >"$tmp/out" 2>"$tmp/err"
check "directory as FILE" 2 "cannot read $tmp: not a regular file" $? "$tmp/err"
[ -s "$tmp/out" ] && { echo "FAIL directory: output"; failed=1; }

"$skript" <"$tmp" >/dev/null 2>"$tmp/err"
check "directory on standard input" 2 "cannot read standard input: not a regular" $? "$tmp/err"

"$skript" "$tmp/missing" >/dev/null 2>"$tmp/err"
check "missing FILE" 2 "cannot read $tmp/missing: No such file" $? "$tmp/err"

timeout 10 "$skript" /dev/zero >/dev/null 2>"$tmp/err"
check "/dev/zero as FILE" 2 "cannot read /dev/zero: not a regular file" $? "$tmp/err"

timeout 10 "$skript" </dev/zero >/dev/null 2>"$tmp/err"
check "/dev/zero on standard input" 2 "cannot read standard input: not a regular" $? "$tmp/err"

printf 'get Wert\n' >"$tmp/session"
"$skript" "$tmp/session" >/dev/full 2>"$tmp/err"
check "/dev/full as output" 3 "line 1: cannot write the answer: No space left on device" $? \
  "$tmp/err"

# The reader stops after one line; the driver's later answers meet a closed pipe.
yes 'get Wert' | head -n 100000 | { "$skript" 2>"$tmp/err"; echo $? >"$tmp/status"; } | head -n 1 \
  >/dev/null
check "closed pipe as output" 3 "line [0-9]+: cannot write the answer: Broken pipe" \
  "$(cat "$tmp/status")" "$tmp/err"

# A real read error: the driver's own address 0, read through /proc/self/mem, is EIO.
if [ -r /proc/self/mem ]; then
  "$skript" /proc/self/mem >/dev/null 2>"$tmp/err"
  check "read error" 3 "line 1: cannot read: Input/output error" $? "$tmp/err"
fi

# A line of 300 MB of zeros through a pipe, then a command: the line is refused by its
# number without being held (holding it ran out of memory under this limit), and the
# session goes on. Under the sanitizers: 70 MB, just above the bound, and no limit.
limit="ulimit -v 400000;"
bytes=300000000
[ "$sanitized" = 1 ] && { limit=""; bytes=70000000; }
{ head -c $bytes /dev/zero; printf '\nget Wert\n'; } |
  timeout 60 bash -c "$limit exec \"\$0\"" "$skript" >"$tmp/out" 2>"$tmp/err"
status=$?
expected='{"error":"line longer than 67108864 bytes","line":1}
{"kind":"textbox","shown":false,"text":"10","width":975}'
if [ $status -ne 1 ] || [ "$(cat "$tmp/out")" != "$expected" ] || [ -s "$tmp/err" ]; then
  echo "FAIL line of $bytes bytes: status $status"; head -c 500 "$tmp/out" "$tmp/err"; failed=1
else
  echo "ok   line of $bytes bytes refused, memory bounded"
fi

"$skript" 0>"$tmp/nur_schreiben" >/dev/null 2>"$tmp/err"
check "write-only standard input" 2 "cannot read standard input: not open for reading" $? \
  "$tmp/err"
"$skript" <&- >/dev/null 2>"$tmp/err"
check "closed standard input" 2 "cannot read standard input: Bad file descriptor" $? "$tmp/err"

# A non-blocking standard input whose writer is slower than the reader: the driver waits
# for each line (it used to end with "Resource temporarily unavailable", status 3).
if [ -n "$nicht_blockierend" ]; then
  { printf 'get Wert\n'; sleep 0.3; printf 'bogus\n'; sleep 0.3; printf 'get Wert'; } |
    timeout 20 "$nicht_blockierend" "$skript" >"$tmp/out" 2>"$tmp/err"
  status=$?
  expected='{"kind":"textbox","shown":false,"text":"10","width":975}
{"error":"unknown command","line":2}
{"kind":"textbox","shown":false,"text":"10","width":975}'
  if [ $status -ne 1 ] || [ "$(cat "$tmp/out")" != "$expected" ] || [ -s "$tmp/err" ]; then
    echo "FAIL non-blocking standard input, slow writer: status $status"
    cat "$tmp/out" "$tmp/err"; failed=1
  else
    echo "ok   non-blocking standard input, slow writer"
  fi
fi

"$skript" --bogus >"$tmp/out" 2>"$tmp/err"
check "unknown option" 2 "^entropielabor-skript: unknown option '--bogus' \(see --help\)$" $? \
  "$tmp/err"
"$skript" a b >/dev/null 2>"$tmp/err"
check "two FILEs" 2 "more than one FILE" $? "$tmp/err"

"$skript" --version >"$tmp/out" 2>"$tmp/err"
if [ $? -ne 0 ] || ! grep -Eqx 'entropielabor-skript [0-9]+\.[0-9]+\.[0-9]+' "$tmp/out"; then
  echo "FAIL --version"; cat "$tmp/out" "$tmp/err"; failed=1
else
  echo "ok   --version"
fi
"$skript" --help >"$tmp/out" 2>"$tmp/err"
help_status=$?
for word in 'click NAME' 'scroll NAME VALUE' 'type NAME TEXT' 'get NAME' 'state' 'Cost:' \
  'seite NAME' 'schritt WHICH' 'leseschritt N' 'kwahl K' 'bild' \
  'gedaechtnisseite ordnung K' 'saat S | neu | abbrechen' \
  'gedaechtnis NMAX OPTION TEXT' 'naeherung ORDNUNG LAENGE SAAT OPTION TEXT' 'kompression TEXT' \
  '0  every command ran' '1  some command was refused' '2  usage error' '3  reading the session'; do
  grep -qF -- "$word" "$tmp/out" || { echo "FAIL --help lacks '$word'"; failed=1; }
done
[ $help_status -eq 0 ] && [ ! -s "$tmp/err" ] && echo "ok   --help" ||
  { echo "FAIL --help: status $help_status"; failed=1; }
"$skript" --help >/dev/full 2>"$tmp/err"
check "--help to /dev/full" 3 "cannot write: No space left on device" $? "$tmp/err"

printf 'get Wert\n' | "$skript" - >"$tmp/out" 2>"$tmp/err"
[ $? -eq 0 ] && [ -s "$tmp/out" ] && echo "ok   - for standard input" ||
  { echo "FAIL - for standard input"; failed=1; }
"$skript" /dev/null >"$tmp/out" 2>"$tmp/err"
[ $? -eq 0 ] && [ ! -s "$tmp/out" ] && echo "ok   /dev/null is an empty session" ||
  { echo "FAIL /dev/null"; failed=1; }
exit $failed
