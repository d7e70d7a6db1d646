#!/bin/sh
# End-to-end cases of tarnivox-cli: clitest.sh PATH-TO-TARNIVOX-CLI CASE
# Each case runs in its own empty temporary directory.
set -u
cli=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
# check WHAT EXPECTED ACTUAL
check() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3" >&2
        failures=$((failures + 1))
    fi
}
nl='
'

case $case_name in
results)
    out=$("$cli" 1+2 "sin(pi/2)" "1:30" -- "-3*2" 2>err.txt); status=$?
    check "results" "3${nl}1${nl}01:30:00${nl}-6" "$out"
    check "exit status" 0 "$status"
    check "nothing on standard error" "" "$(cat err.txt)"
    rm err.txt
    check "hexadecimal" "0xff" "$("$cli" -o hex 255)"
    check "binary, long form" "101" "$("$cli" --output binary 5)"
    check "scientific" "1.5e3" "$("$cli" -o sci 1500)"
    check "degrees" "1" "$("$cli" -d "sin(90)")"
    check "zero of either sign as a time" "00:00:00${nl}00:00:00" "$("$cli" -o time "0*-1" -- -0)"
    check "e is the double nearest to e" "2.71828182845905${nl}0" "$("$cli" e "e-exp(1)")"
    check "e and E are hexadecimal digits, the sign after them an operator" \
        "253${nl}255${nl}31${nl}173${nl}20" "$("$cli" 0xFE-1 "0xfe + 1" 0x1E+1 0XAE-0x1 2e+1)"
    # A minus followed by a digit, a point or a bracket starts an expression, not an option;
    # the options around such expressions keep their meaning.
    out=$("$cli" -5*2 -.5 "-(1+2)*2" 3 2>err.txt); status=$?
    check "expressions that start with a minus" "-10${nl}-0.5${nl}-6${nl}3" "$out"
    check "exit status with minus expressions" 0 "$status"
    check "nothing on standard error with minus expressions" "" "$(cat err.txt)"
    rm err.txt
    check "options before, between and after minus expressions" "-0xa${nl}0xff${nl}-0x1" \
        "$("$cli" -o hex -5*2 255 --output=hex -1)"
    check "the value of -o is never taken for an expression" "0x1${nl}-0x2" \
        "$("$cli" -do hex "sin(90)" -2)"
    check "-- still works before a minus expression" "-2${nl}-4" "$("$cli" -- -2 "-2*2")"
    check "ans is 0 before the first calculation" "0${nl}5" "$("$cli" ans "ans+5")"
    check "hyperbolic functions take no angle" "1.1752011936438${nl}0.881373587019543" \
        "$("$cli" -d "sinh(1)" "asinh(1)")"
    check "the factorial by its names" "120${nl}6${nl}36${nl}24" \
        "$("$cli" 5! "(2+1)!" "3!^2" "factorial(4)")"
    check "no file without --state" "" "$(ls -A)"
    ;;
errors)
    both=$("$cli" 1 "1/0" "x=2" "x*y" 2>&1); status=$?
    check "one line each, in order" \
        "1${nl}error: Can't divide by 0!${nl}2${nl}error: Unknown variable: y" "$both"
    check "exit status after an error" 1 "$status"
    check "standard output alone" "1${nl}2" "$("$cli" 1 "1/0" "x=2" "x*y" 2>/dev/null)"
    check "a dangling operator is reported where it stands" \
        "error: Unexpected token: '+', at position 2${nl}error: Unexpected token: '-', at position 5" \
        "$("$cli" "1+   " "(2*3-  " 2>&1)"
    check "overflow" "error: Value too big to convert to binary" "$("$cli" -o bin 2^40 2>&1)"
    # The sentences in the English catalogue's corrected English, as the window shows them.
    printf '\001ff\000f()\000' >loop
    check "corrected English" \
        "error: Too few arguments: 1 given, 2 expected in function if${nl}error: Too many arguments: 2 given, 1 expected in function sin${nl}error: A function may not (indirectly) call itself, f does" \
        "$("$cli" --state loop "if(1)" "sin(1,2)" "f()" 2>&1)"
    check "rand with a NaN bound" "error: Invalid argument: nan, given to function rand" \
        "$("$cli" "rand(log(-1))" 2>&1)"
    check "no unknown error for what a user types" \
        "error: Nothing between the brackets${nl}error: Can't calculate an empty expression!" \
        "$("$cli" "()" "   " 2>&1)"
    check "a number is reported where it starts" \
        "error: Malformed number: '1.2.3', at position 1${nl}error: Malformed number: '09', at position 3" \
        "$("$cli" "1.2.3 +1" "2+09 +1" 2>&1)"
    printf '\001ff\0001+\r\n\000' >body
    check "a line break in a quoted function body stays on the error line" \
        "error: Invalid expression: '1+  ', in function f${nl}2" "$("$cli" --state body "f()" 1+1 2>&1)"
    ;;
definitions)
    out=$("$cli" "area(w,h) = w * h" "area(3, 4)" 2>err.txt); status=$?
    check "a definition writes itself back, then the function is called" \
        "area(w, h) = w*h${nl}12" "$out"
    check "exit status after a definition" 0 "$status"
    check "nothing on standard error" "" "$(cat err.txt)"
    check "ans stays across a definition" "42${nl}f(x) = x+1${nl}43" \
        "$("$cli" -- '6*7' 'f(x)=x+1' 'f(ans)')"
    check "a definition replaces the function" "f(x) = x+1${nl}f(x) = x*10${nl}30" \
        "$("$cli" 'f(x)=x+1' 'f(x)=x*10' 'f(3)')"
    check "from standard input" "tw(x) = 2*x${nl}8" "$(printf 'tw(x) = 2*x\ntw(4)\n' | "$cli")"
    both=$("$cli" 'f(x, x) = x' 'g(x) = x +' 'f(1)' 2>&1); status=$?
    check "definition errors, and nothing defined" \
        "error: The parameter x is given twice, at position 6${nl}error: The body of the function g is not well formed: Unexpected token: '+', at position 10${nl}error: Unknown function: f" \
        "$both"
    check "exit status after a definition error" 1 "$status"
    "$cli" --state st 'sq(x) = x*x' 'sq(2)' >/dev/null; status=$?
    check "a definition with --state" 0 "$status"
    check "the definition is saved over ARG0, with no argument variable" "fsq${nl}ARG0*ARG0${nl}" \
        "$(tr '\000\001' '\n\n' <st | grep -e '^fsq$' -e '^ARG0' -e '^vARG')${nl}"
    check "the next run calls it" "25" "$("$cli" --state st 'sq(5)')"
    check "and older files' functions too" "7" \
        "$(printf '\001ftwice\000ARG0*2\000' >old && "$cli" --state old 'twice(3)+1')"
    ;;
stdin)
    both=$(printf '1+1\n\n   \nx=4\nx*2\n(1\n' | "$cli" 2>&1); status=$?
    check "lines of standard input, blanks skipped, an error names its line" \
        "2${nl}4${nl}8${nl}error: line 6: Not all brackets are closed: 1 still open!" \
        "$both"
    check "exit status" 1 "$status"
    # With the results and the errors in different places, the failed line can still be found.
    printf '1\n2x\n\n4\n1/0\n' | "$cli" >out.txt 2>err.txt; status=$?
    check "results apart" "1${nl}4" "$(cat out.txt)"
    check "errors apart, each naming its line" \
        "error: line 2: Unexpected token: 'x', at position 2${nl}error: line 5: Can't divide by 0!" \
        "$(cat err.txt)"
    check "exit status with errors apart" 1 "$status"
    check "ans is 0 in the first line" "1" "$(printf 'ans+1\n' | "$cli")"
    ;;
state)
    "$cli" --state st "x=5" >/dev/null; status=$?
    check "first run" 0 "$status"
    check "second run reads the variable" "10" "$("$cli" --state st "x*2")"
    "$cli" --state exact "x=1/3" "b=2^53+2" >/dev/null
    check "stored values come back exactly" "1${nl}2${nl}0${nl}0${nl}0" \
        "$("$cli" --state exact "x*3" "b-2^53" "pi-4*atan(1)" "e-exp(1)" "phi-(1+5~2)/2")"
    check "and again after a second restart" "1${nl}0" "$("$cli" --state exact "x*3" "pi-4*atan(1)")"
    printf '\001ftwice\000ARG0*2\000vx\000%s\000' 3 >fn
    check "a function from the file" "7" "$("$cli" --state fn "twice(x)+1")"
    check "the function is written back" "6" "$("$cli" --state fn "twice(x)")"
    check "a call leaves no argument variable in the file" "ftwice${nl}vx${nl}" \
        "$(tr '\000\001' '\n\n' <fn | grep -e '^ftwice$' -e '^vx$' -e '^vARG')${nl}"
    # A file that does not load is named and left as it was, this run and the next: nothing
    # is saved over it and no copy of it is made.
    unloadable="is not a state file that can be loaded; it was left as it is and nothing was saved in it."
    printf '\002old\000' >bad
    cp bad bad.orig
    both=$("$cli" --state bad "y=1" 2>&1); status=$?
    check "unloadable file" "error: The file bad ${unloadable}${nl}1" "$both"
    check "exit status after a load failure" 1 "$status"
    "$cli" --state bad "y=2" >/dev/null 2>&1
    check "exit status of the next run" 1 "$?"
    cmp -s bad.orig bad
    check "the unloadable file is left as it was" 0 "$?"
    printf '\001vy\0002\000vzz\00098765' >cut
    cp cut cut.orig
    check "a file cut inside its last record is damaged and changes nothing" \
        "error: The file cut ${unloadable}${nl}error: Unknown variable: zz${nl}error: Unknown variable: y" \
        "$("$cli" --state cut zz y 2>&1)"
    cmp -s cut.orig cut
    check "the damaged file is left as it was" 0 "$?"
    printf '\001vx\000hello\000' >word
    check "a value that is no number is damaged" \
        "error: The file word ${unloadable}${nl}error: Unknown variable: x" \
        "$("$cli" --state word x 2>&1)"
    check "and left as it was" "$(printf '\001vx\000hello\000' | od -c)" "$(od -c <word)"
    rm bad.orig cut.orig
    check "no copies, temporary or lock files" \
        "bad${nl}cut${nl}exact${nl}fn${nl}st${nl}word" \
        "$(ls -A)"
    ;;
concurrent)
    # Two series of runs on one state file at the same time: each run loads, adds one variable
    # and saves; they take turns, so none fails and no variable is lost.
    series() {
        i=0
        while [ $i -lt 50 ]; do
            "$cli" --state shared "$1$i=$i" >/dev/null 2>>"errors.$1" || echo "$1$i" >>failed
            i=$((i + 1))
        done
    }
    series a & first=$!
    series b & second=$!
    wait $first $second
    check "no run failed" "" "$(cat failed 2>/dev/null)"
    check "no error" "" "$(cat errors.a errors.b)"
    names=$(i=0; while [ $i -lt 50 ]; do printf 'a%d\nb%d\n' $i $i; i=$((i + 1)); done)
    expected=$(i=0; while [ $i -lt 50 ]; do printf '%d\n%d\n' $i $i; i=$((i + 1)); done)
    check "every variable saved" "$expected" "$(printf '%s\n' "$names" | "$cli" --state shared 2>&1)"
    check "nothing left but the file" \
        "errors.a${nl}errors.b${nl}shared" "$(ls -A)"
    ;;
fifo)
    # Something that is no regular file is neither waited on nor replaced.
    mkfifo pipe
    ln -s pipe link
    for target in pipe link; do
        both=$(timeout 20 "$cli" --state $target 1+1 2>&1); status=$?
        check "$target: refused at once, and nothing saved over it" \
            "error: An unexpected error occurred while trying to load the settings!${nl}2" \
            "$both"
        check "$target: exit status" 1 "$status"
    done
    check "still a FIFO" "pipe" "$(find . -name pipe -type p | sed 's|^./||')"
    check "still a link" "link" "$(find . -name link -type l | sed 's|^./||')"
    check "no copy of it" "" "$(ls -A | grep bak)"
    ;;
pipe)
    # A reader that stops after one line neither kills the run nor loses its state: the run
    # saves and exits 1.
    { awk 'BEGIN { for (i = 0; i < 100000; i++) print "x" i "=" i }' | "$cli" --state st \
        2>err.txt; echo $? >status; } | head -1 >first
    check "the reader's line" "0" "$(cat first)"
    check "exit status once the reader has gone" 1 "$(cat status)"
    check "the state of every line is saved" "99999" "$("$cli" --state st x99999)"
    ;;
lockwait)
    # Another program holding the lock is waited for about 10 seconds, then the run ends
    # with a sentence naming the file, having calculated and written nothing.
    printf '\001vz\0001\000' >st
    cp st st.orig
    # flock -o: the lock stays with flock itself, so ending it frees the lock.
    flock -o st.lock -c 'echo $$ >held; exec sleep 30' & holder=$!
    while [ ! -s held ]; do sleep 0.1; done
    start=$(date +%s)
    "$cli" --state st 'z=2' >out.txt 2>err.txt; status=$?
    waited=$(($(date +%s) - start))
    kill "$(cat held)" $holder; wait $holder 2>/dev/null
    check "exit status" 1 "$status"
    check "the sentence" "error: The file st is in use by another program; nothing was saved in it." \
        "$(cat err.txt)"
    check "nothing calculated" "" "$(cat out.txt)"
    cmp -s st st.orig
    check "the file unchanged" 0 "$?"
    [ "$waited" -ge 9 ] && [ "$waited" -le 20 ]
    check "waited about 10 s (took ${waited} s)" 0 "$?"
    # A lock freed within the wait lets the run go on.
    flock -o st.lock -c 'touch held2; sleep 2' & holder=$!
    while [ ! -e held2 ]; do sleep 0.1; done
    check "the run after the other program" "3" "$("$cli" --state st 'z=3' 2>&1)"
    wait $holder
    check "saved" "3" "$("$cli" --state st z)"
    ;;
folders)
    # No folder is made for --state: a missing one is an error naming it.
    both=$("$cli" --state missing/dir/st 'z=1' 2>&1); status=$?
    check "result, then the sentence" \
        "1${nl}error: The folder $(pwd -P)/missing/dir does not exist; the variables and functions were not saved." \
        "$both"
    check "exit status" 1 "$status"
    check "nothing made" "" "$(ls -A)"
    ;;
bytes)
    # A file name that is not UTF-8 reaches the file system as given, both ways and in both
    # spellings of the option.
    name=$(printf 'lat\351n')
    "$cli" --state "$name" 'z=5' >/dev/null
    check "the exact file written" "yes" "$([ -f "$name" ] && echo yes)"
    check "no other file" 1 "$(ls -A | wc -l | tr -d ' ')"
    check "read back" "10" "$("$cli" "--state=$name" 'z*2')"
    ;;
writeerrors)
    # Results that cannot be written (a full disk, a closed output, a reader that has gone)
    # are said on standard error and end the run with status 1; the state is saved all the
    # same, and nothing meant for the output lands in a file the run opened.
    full="tarnivox-cli: the results could not be written to standard output: No space left on device"
    closed="tarnivox-cli: the results could not be written to standard output: Bad file descriptor"
    broken="tarnivox-cli: the results could not be written to standard output: Broken pipe"
    "$cli" --state st 'x=5' >/dev/full 2>err.txt; status=$?
    check "a full disk: exit status" 1 "$status"
    check "a full disk: the sentence" "$full" "$(cat err.txt)"
    "$cli" --state st 'x=x+1' 'y=2' >&- 2>err.txt; status=$?
    check "a closed output: exit status" 1 "$status"
    check "a closed output: the sentence" "$closed" "$(cat err.txt)"
    check "the state saved, and no result in it or its lock" "6${nl}2" "$("$cli" --state st x y)"
    awk 'BEGIN { for (i = 0; i < 100000; i++) print i }' >lines
    { "$cli" <lines 2>err.txt; echo $? >status; } | head -1 >first
    check "a broken pipe: the reader's line" "0" "$(cat first)"
    check "a broken pipe: exit status" 1 "$(cat status)"
    check "a broken pipe: the sentence" "$broken" "$(cat err.txt)"
    check "the errors still reach a full output's neighbour" \
        "error: Can't divide by 0!${nl}$full" "$("$cli" 1 '1/0' 2>&1 >/dev/full)"
    ;;
shared)
    # --state in a folder every user may write to, where another user (65534) plants links to
    # this user's private file: it is never read into a copy, written through, or widened.
    chmod 755 "$work"
    mkdir shared private
    chmod 1777 shared
    chmod 700 private
    printf 'ssh-ed25519 own key\n' >private/secret
    chmod 600 private/secret
    cp private/secret secret.orig
    if ! setpriv --reuid=65534 --regid=65534 --clear-groups sh -c \
        "printf 'ssh-ed25519 their key\n' >shared/calc && ln -s ../private/secret shared/calc.bak && ln -s ../private/secret shared/other"; then
        echo "skipped: cannot run commands as user 65534 here" >&2
        exit 0
    fi
    both=$("$cli" --state shared/calc 'x=1' 2>&1); status=$?
    check "a planted backup link: the file is not loaded and left" \
        "error: The file shared/calc is not a state file that can be loaded; it was left as it is and nothing was saved in it.${nl}1" \
        "$both"
    check "exit status" 1 "$status"
    both=$("$cli" --state shared/other 'x=1' 2>&1); status=$?
    check "a planted state file link is refused, naming it" \
        "error: The file shared/other is a link that another user owns or could have made; it was neither read nor written.${nl}1" \
        "$both"
    check "exit status" 1 "$status"
    cmp -s secret.orig private/secret
    check "the private file unchanged" 0 "$?"
    check "and still private" "600" "$(stat -c %a private/secret)"
    check "no copy and no lock file in the shared folder" "calc${nl}calc.bak${nl}other" "$(ls -A shared)"
    check "no lock file beside the private file" "secret" "$(ls -A private)"
    # A lock file that the other user planted and holds is not waited on: the run goes on
    # without it, at once.
    setpriv --reuid=65534 --regid=65534 --clear-groups sh -c \
        "touch shared/held.lock && exec flock shared/held.lock sleep 30" &
    holder=$!
    for _ in 1 2 3 4 5 6 7 8 9 10; do [ -e shared/held.lock ] && break; sleep 0.2; done
    sleep 0.3
    started=$(date +%s%N)
    "$cli" --state shared/held 'y=2' >/dev/null 2>&1; status=$?
    waited=$((($(date +%s%N) - started) / 1000000))
    kill "$holder" 2>/dev/null
    check "a lock file another user holds: the run succeeds" 0 "$status"
    check "without waiting on it" 1 "$([ "$waited" -lt 3000 ] && echo 1 || echo 0)"
    check "the run saved" "4" "$("$cli" --state shared/held 'y*2' 2>&1)"
    ;;
usage)
    "$cli" -o nonsense 1 >out.txt 2>err.txt; status=$?
    check "unknown output type" 2 "$status"
    check "one line" 1 "$(wc -l <err.txt | tr -d ' ')"
    check "nothing calculated" "" "$(cat out.txt)"
    "$cli" -d -r 1 >/dev/null 2>&1
    check "degrees and radians" 2 "$?"
    "$cli" --frobnicate 1 >/dev/null 2>&1
    check "unknown option" 2 "$?"
    check "version" "tarnivox-cli 2.1.1.4" "$("$cli" --version)"
    "$cli" --help >/dev/null 2>&1
    check "help" 0 "$?"
    check "the help says which minus arguments are expressions" 1 \
        "$("$cli" --help | tr -s ' \n' '  ' | grep -c "bracket (-5\*2) is an expression, not an option")"
    "$cli" -x 1 >/dev/null 2>&1
    check "a minus before a letter is still an option" 2 "$?"
    ;;
limits)
    # The input line of the window takes 32,767 characters; a longer line is refused whole,
    # whatever its length, and the lines after it are calculated.
    too_long="error: Expression too long: more than 32767 characters, the most the input line takes"
    at_limit=$(awk 'BEGIN { s = "1"; for (i = 0; i < 16383; i++) s = s "+1"; print s }')
    check "an expression of 32767 characters" 32767 "$(printf '%s' "$at_limit" | wc -c | tr -d ' ')"
    awk -v line="$at_limit" 'BEGIN {
        print line
        print line "+1"
        digits = "1111111111"
        while (length(digits) < 4 * 1024 * 1024) digits = digits digits
        print digits
        print "2+2"
        printf "%s", digits
    }' >lines
    both=$("$cli" <lines 2>&1); status=$?
    check "long lines refused, the others calculated" \
        "16384${nl}error: line 2: ${too_long#error: }${nl}error: line 3: ${too_long#error: }${nl}4${nl}error: line 5: ${too_long#error: }" \
        "$both"
    check "exit status after a refused line" 1 "$status"
    check "a long argument is refused too" "$too_long" "$("$cli" "$at_limit+1" 2>&1)"
    # A NUL byte is written as a blank, never raw.
    printf '1\0002\n3\n' >nul
    check "NUL in an error line" "error: line 1: Unknown token: ' ', at position 2${nl}3" \
        "$("$cli" <nul 2>&1)"
    check "the last line needs no line break" "5" "$(printf '2+3' | "$cli")"
    # A function body longer than the input line holds is left out when loading, and the file
    # that holds it is left as it was.
    { printf '\001vx\0003\000flong\000'; awk 'BEGIN { while (n++ < 40000) printf "1"; printf "%c", 0 }'; } >longfn
    cp longfn longfn.orig
    both=$("$cli" --state longfn 'x+1' 'long()' 2>&1); status=$?
    check "an overlong function body is left out, the rest loaded" \
        "error: The function long in longfn is longer than the 32,767 characters the input line holds and was left out.${nl}4${nl}error: Unknown function: long" \
        "$both"
    check "exit status" 1 "$status"
    cmp -s longfn longfn.orig
    check "the file left as it was" 0 "$?"
    ;;
language)
    # ans across runs on one state file, as the saved variables are.
    check "ans in the next run" "42${nl}43" \
        "$("$cli" --state st -- '6*7')${nl}$("$cli" --state st -- 'ans+1')"
    check "a failure leaves ans" "error: Can't divide by 0!${nl}44" \
        "$("$cli" --state st -- '1/0' 'ans+1' 2>&1)"
    check "the signs people type and paste" "3${nl}-4${nl}1000000" \
        "$("$cli" -- '6×2÷3−1' '−5+1' '1 000 000')"
    check "literals and per cent" "10${nl}220${nl}180${nl}0.125${nl}2" \
        "$("$cli" -- 0b1010 '200+10%' '200-10%' '12.5%' '5%3')"
    check "malformed numbers and unknown characters where they stand" \
        "error: Malformed number: '09', at position 3${nl}error: Unknown token: '€', at position 4${nl}error: Unknown variable: x" \
        "$("$cli" -- '1+09' '2 +€' '-x' 2>&1)"
    check "the power sentence" "error: The exponent of a power must be a whole number; for roots use ~" \
        "$("$cli" -- '2^0.5' 2>&1)"
    check "everyday functions" "4${nl}2598960${nl}2.5${nl}45" \
        "$("$cli" -d -- 'sqrt(16)' 'ncr(52,5)' 'avg(1,2,3,4)' 'atan2(1,1)')"
    thin=$(printf '\342\200\211')
    check "grouped results, thin spaces between the groups" \
        "1${thin}234${thin}567.5${nl}0x1${thin}86a0${nl}1111${thin}1111" \
        "$("$cli" --group 1234567.5)${nl}$("$cli" -g -o hex 100000)${nl}$("$cli" -g -o bin 255)"
    check "a grouped result read back" "1234567.5" "$("$cli" "1${thin}234${thin}567.5")"
    check "not grouped without the option" "1234567" "$("$cli" 1234567)"
    check "NaN and infinity in every type" "nan${nl}inf${nl}-inf${nl}nan" \
        "$("$cli" -o hex -- 'log(-1)' 'faculty(1000)')${nl}$("$cli" -o time -- '-faculty(1000)' 'sqrt(-1)')"
    check "no minus on a zero" "0${nl}0x0" "$("$cli" -o bin -- -0.4)${nl}$("$cli" -o hex -- -0.4)"
    ;;
decimalmark)
    thin=$(printf '\342\200\211')
    out=$("$cli" --decimal-mark comma "12,5*2" "max(1,5; 2)" 3.5 "1/4" -- -,5 2>err.txt); status=$?
    check "comma: read and written" "25${nl}2${nl}3,5${nl}0,25${nl}-0,5" "$out"
    check "comma: exit status" 0 "$status"
    check "comma: nothing on standard error" "" "$(cat err.txt)"
    check "comma: scientific" "1,5e3" "$("$cli" --decimal-mark comma -o sci 1500)"
    check "comma: grouped" "1${thin}234${thin}567,5" "$("$cli" --decimal-mark comma -g 1234567,5)"
    check "comma: a time keeps its point" "00:00:01.5" "$("$cli" --decimal-mark comma -o time 1,5)"
    check "comma: standard input" "5" "$(echo '2,5*2' | "$cli" --decimal-mark comma)"
    both=$("$cli" --decimal-mark comma "1.234,56" "max(1,5, 2)" 2>&1); status=$?
    check "comma: two marks are a malformed number, written as typed" \
        "error: Malformed number: '1.234,56', at position 1${nl}error: Malformed number: '1,5,2', at position 5" "$both"
    check "comma: exit status after a malformed number" 1 "$status"
    check "point by default" "2${nl}3.5" "$("$cli" "max(1.5, 2)" 3.5)"
    check "point when asked" "2" "$("$cli" --decimal-mark point "max(1.5, 2)")"
    out=$("$cli" --decimal-mark comma --state st "f(x; y) = x*1,5+y" "f(2; 0,5)"); status=$?
    check "comma: a definition writes itself with the comma" "f(x; y) = x*1,5+y${nl}3,5" "$out"
    check "comma: the state file keeps the point" "ARG0*1.5+ARG1" \
        "$(tr '\000\001' '\n\n' <st | grep -e '^ARG0')"
    check "the point reads the same function" "3.5" "$("$cli" --state st "f(2, 0.5)")"
    "$cli" --decimal-mark dot 1 >out.txt 2>err.txt; status=$?
    check "an unknown mark is a usage error" 2 "$status"
    check "the usage error names the value" \
        "tarnivox-cli: unknown decimal mark 'dot' (point or comma) (see --help)" "$(cat err.txt)"
    check "nothing calculated after a usage error" "" "$(cat out.txt)"
    check "the help names the option" 1 "$("$cli" --help | grep -c -e '--decimal-mark <MARK>')"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 1
    ;;
esac

[ "$failures" -eq 0 ]
