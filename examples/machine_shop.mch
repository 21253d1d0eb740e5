Flexible:
Workcenter:         Turning
  Comment:            Minutes. A is steel, B aluminium, C brass. A change of material needs other tools.
  RGB:                31;90;150
  Release:            0
  Status:             A
  Setup:              A;B;10 A;C;10 B;A;15 B;C;5 C;A;15 C;B;5
Machine:            Lathe 1
    Release:            0
    Status:             A
Machine:            Lathe 2
    Release:            0
    Status:             B

Workcenter:         Milling
  Comment:            Statuses as for turning
  RGB:                28;120;100
  Release:            0
  Status:             A
  Setup:              A;B;10 A;C;10 B;A;10 B;C;5 C;A;10 C;B;5
Machine:            Mill 1
    Release:            0
    Status:             B
Machine:            Mill 2
    Comment:            Finishing a job from the night shift
    Release:            30
    Status:             A

Workcenter:         Drilling
  Comment:            Drilling and tapping
  RGB:                160;90;30
  Release:            0
  Status:             A
Machine:            Drill
    Release:            0
    Status:             A

Workcenter:         Grinding
  Comment:            Surface and cylindrical
  RGB:                150;45;60
  Release:            0
  Status:             A
Machine:            Grinder
    Release:            0
    Status:             A

Workcenter:         Inspection
  Comment:            Measuring room
  RGB:                95;65;150
  Release:            0
  Status:             A
Machine:            Gauge
    Release:            0
    Status:             A

