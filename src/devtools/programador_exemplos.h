#pragma once
// Inputs of the console's worked examples of data access and of its
// routines over other modules' data. The console's screen has no control
// for any of them: whoever runs one of those routines hands its inputs here.
#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QLabel;

namespace korv {

class Conexao;
class FlexGrid;

namespace devtools {

// A mail-messages object reached by late binding: a member read by its name.
class ObjetoMensagens {
public:
    virtual ~ObjetoMensagens() = default;
    virtual QVariant membro(const QString &nome) = 0;
};

// The members of the mail-messages object that the example reads, in its
// order (properties and methods in alphabetical order, "Fetch" twice).
const QStringList &membrosMensagens();

// One client of the example's client table, as the display reads it.
struct ClienteExemplo {
    QString Nome, Endereco, Bairro, Cidade, Estado, Cep, Telefone, Obs;
};

struct EntradasExemplo {
    // The examples' own connection (neither the shared one nor opened by
    // key): null until the caller gives one.
    Conexao *conexao = nullptr;
    // The search text, the code and the fields of a client.
    QString TXTPESQUISA, TXTCODIGO, TXTNOME, TXTENDERECO, TXTBAIRRO, TXTCIDADE, TXTESTADO, TXTCEP, TXTTELEFONE,
        TXTOBS;
    // The save runs only when the fields were validated.
    bool validado = false;
    // The search grid: a header row and one empty row to begin with.
    FlexGrid *GRIDCLIENTE = nullptr;
    // The mail-messages object and the label its members are copied into.
    ObjetoMensagens *MAPIMessages = nullptr;
    QLabel *LBLMAPI = nullptr;
    // What the display of one client last read.
    ClienteExemplo lido;
};

// Inputs of the routines over other modules' data.
struct EntradasOutrosModulos {
    QComboBox *CMBBANCO = nullptr;     // the bank combo
    FlexGrid *GRIDPEDIDO = nullptr;    // the order grid: its current row, the sale number in column 1
    FlexGrid *GRIDSELECAO = nullptr;   // the grid whose selection reaches its last column
};

// The worked examples over the inputs in EXEMPLO. The searches and the display
// skip a failing step; the others let a failure go back to their caller.
void PESQUISAR_CLIENTE_EXEMPLO(EntradasExemplo &EXEMPLO);
void GRAVAR_CLIENTE_EXEMPLO(EntradasExemplo &EXEMPLO);
void ADODB_EXEMPLO_MostraDadosCliente(EntradasExemplo &EXEMPLO);
void MOSTRAR_PROPRIEDADES_MAPI(EntradasExemplo &EXEMPLO);
// The two placeholder statements, run as written on the connection given.
void EXECUTAR_UPDATE_EXEMPLO(Conexao &conexao);
void EXECUTAR_INSERT_EXEMPLO(Conexao &conexao);

// The routines over other modules' data, over the inputs in OUTROS_MODULOS.
void CARREGAR_COMBO_BANCO_CENTRAL(EntradasOutrosModulos &OUTROS_MODULOS);
// The order's lines against the invoice's: a failure goes back to the caller.
void CONSISTE_LINHAS(EntradasOutrosModulos &OUTROS_MODULOS);
void SELECIONAR_COLUNAS(EntradasOutrosModulos &OUTROS_MODULOS);

}  // namespace devtools
}  // namespace korv
