Ordinary:
Workcenter:         Roaster
  Comment:            Minutes. A is a light roast, B a dark one, C decaf. The drum heats faster than it cools.
  RGB:                31;90;150
  Release:            0
  Status:             A
  Setup:              A;B;4 A;C;8 B;A;10 B;C;8 C;A;6 C;B;6

