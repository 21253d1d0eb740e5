Flexible:
Workcenter:         Presses
  Comment:            Minutes. A is black only, B four-colour, C a spot colour. A change of inks needs a wash-up.
  RGB:                31;90;150
  Release:            0
  Status:             A
  Setup:              A;B;15 A;C;20 B;A;10 B;C;20 C;A;25 C;B;25
Machine:            Press 1
    Release:            0
    Status:             A
Machine:            Press 2
    Release:            0
    Status:             B
Machine:            Press 3
    Comment:            Being serviced first thing in the morning
    Release:            45
    Status:             B

