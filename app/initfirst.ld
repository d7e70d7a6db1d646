/* Read by lld beside its own layout: the program's .init, which every start runs, comes just
   before the code instead of after all of it, so it shares its pages with the code a start
   runs (startup-order.txt) and the end of the code is never read. */
SECTIONS
{
  .init : { KEEP(*(SORT_NONE(.init))) }
}
INSERT BEFORE .text;
