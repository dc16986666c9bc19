// Dispatch items, sales reservations and service sales.
#include "core/contador_geral.h"
#include "core/numeros.h"
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

#include <QFile>

namespace korv::devtools::repair {

namespace {

// Cells are numbered 0 to 17 and named C0 to C17. The insert below takes cell 0 and cells 4 to 17;
// cells 1, 2 and 3 are read but not stored.
constexpr int COLUNAS_ITENS = 18;

// The item grid of a dispatch as a text file: one grid line a line, the
// cells separated by tabs, line 0 the headings (not read).
QList<Linha> lerGradeItens(Execucao &ex) {
    QFile f(ex.entrada(QStringLiteral("GRADE")).toString());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ErroBanco(QStringLiteral("arquivo da grade não pôde ser lido: ") + f.fileName());
    // One list of names is built once and handed to every row, since all rows have the same
    // columns.
    auto nomes = std::make_shared<QStringList>();
    for (int c = 0; c < COLUNAS_ITENS; ++c) *nomes << QStringLiteral("C%1").arg(c);
    QList<Linha> linhas;
    const QStringList texto = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // An empty file or one with headings alone gives an empty list, not an error.
    for (int i = 1; i < texto.size(); ++i) {
        QString linha = texto[i];
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        // Only an empty piece at the very end is dropped. For "H\nA\n\nB\n" the split gives H, A,
        // empty, B, empty: the rows are A, a blank one and B, so the blank line in the middle
        // still counts as an item.
        if (linha.isEmpty() && i == texto.size() - 1) break;  // the file's last line feed
        const QStringList celulas = linha.split(QLatin1Char('\t'));
        QVariantList v;
        // A short line is filled up with empty cells, because value() gives an empty string past
        // the end; cells after the eighteenth are ignored.
        for (int c = 0; c < COLUNAS_ITENS; ++c) v << celulas.value(c);
        linhas << Linha(nomes, std::move(v));
    }
    return linhas;
}

// A cell as text, as it stands (blanks kept); an empty cell is null.
QVariant celula(const Linha &l, int c) {
    const QString t = l.texto(QStringLiteral("C%1").arg(c));
    // A cell holding only blanks is not empty here and is stored as blanks, whereas numero() trims
    // first and makes it null.
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// A cell as a number typed with a decimal comma, read without its outer
// blanks; an empty cell is null, another text fails the run.
QVariant numero(const Linha &l, int c) {
    const QString t = l.texto(QStringLiteral("C%1").arg(c)).trimmed();
    if (t.isEmpty()) return QVariant();
    double d = 0;
    // A cell "12,5" gives 12.5 and a typed "0" stays 0; only a blank cell becomes null.
    if (!lerDecimalBR(t, &d)) throw ErroBanco(QStringLiteral("tipos incompatíveis: ") + t);
    return d;
}

}  // namespace

void registrarRotinasExpedicao() {
    registrar({
        .nome = QStringLiteral("GRAVAR_DEREC_RMX_PEDIDO"),
        .descricao = QStringLiteral("GRAVA EM DEREC_RMX_PEDIDO UMA LINHA DE ITEM (INDTOT 1) DO ROMANEIO RMX INFORMADO "
                                    "PARA CADA LINHA DA GRADE DE ITENS (ARQUIVO DE TEXTO, COLUNAS SEPARADAS POR TAB)"),
        .lerLinhas = lerGradeItens,
        // The grid's lines run in the shared loop counter, from line 1; it
        // ends at the grid's row count (line 0 included).
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Set before the cells are converted and the insert runs, so if either throws the
                // counter already holds that row. With three items it goes 1, 2, 3 and aoFim
                // leaves it at 4.
                CONTADOR_IMPRESSAO = qint32(ex.linhaAtual);
                // The sixteen values follow the column list, not the order of the grid: cell 12
                // goes to infAdProd, 8 to NCM, 4 to QTDE and 13 to CODPROD. A change to the
                // columns, the placeholders or the values must be made in all three. Items already
                // stored for the same RMX are not looked for.
                ex.executar(
                    QStringLiteral(
                        "INSERT INTO DEREC_RMX_PEDIDO (RMX, ITEM, infAdProd, NCM, uCOM, uTRIB, QTDE, QTDE_TRIB, "
                        "CODPROD, vUNITARIO, vUNITRIB, vProd, vFATURA, vSERV, vVDA, vStotFATURA, vStotSERV, "
                        "vStotVDA, vFRETE, vSEGURO, vDESC, vOUTROS, INDTOT, XPED, SIT_REG) VALUES (?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL, NULL, NULL, NULL, ?, ?, ?, ?, 1, NULL, 'E')"),
                    {ex.entrada(QStringLiteral("RMX")), celula(l, 0), celula(l, 12), celula(l, 8), celula(l, 5),
                     celula(l, 7), numero(l, 4), numero(l, 6), celula(l, 13), numero(l, 9), numero(l, 10),
                     numero(l, 11), numero(l, 14), numero(l, 15), numero(l, 16), numero(l, 17)});
            },
        .aoFim = [](Execucao &ex) { CONTADOR_IMPRESSAO = qint32(ex.totalLinhas + 1); },
        .entradas = {{QStringLiteral("RMX"), QStringLiteral("NUMERO DO ROMANEIO (RMX)"), TipoEntrada::Inteiro, false},
                     {QStringLiteral("GRADE"), QStringLiteral("GRADE DE ITENS DO ROMANEIO"), TipoEntrada::Arquivo}},
        .tratador = Tratador{QStringLiteral("Q243068"), QStringLiteral("GRAVAR_DEREC_RMX_PEDIDO"), QString()},
    });

    registrar({
        .nome = QStringLiteral("ATUALIZAR_VCTO_RESERVA"),
        .descricao = QStringLiteral("COPIA O VENCIMENTO COMBINADO (DTAAA_VCTO) PARA O VENCIMENTO (DT_VCTO) DE CADA "
                                    "RESERVA DE VENDA (VENDA_RSVDA) QUE O TEM, ATIVA OU NÃO"),
        .leitura = QStringLiteral("SELECT nRSVDA, DTAAA_VCTO FROM VENDA_RSVDA"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // A reservation without an agreed due date keeps the DT_VCTO it has.
                if (l.nulo(QStringLiteral("DTAAA_VCTO"))) return;
                ex.executar(QStringLiteral("UPDATE VENDA_RSVDA SET DT_VCTO = ? WHERE nRSVDA = ?"),
                            {l.texto(QStringLiteral("DTAAA_VCTO")), l.valor(QStringLiteral("nRSVDA"))});
            },
    });

    // The sale itself is only read; its status is carried down to its lines and stock movements,
    // and a sale without either changes nothing.
    registrar({
        .nome = QStringLiteral("ATUALIZAR_SPS_OSVDA"),
        .descricao = QStringLiteral("POE O STATUS SPS 900 NAS LINHAS ATIVAS (OSVDA_ARQPEDIDO) E NOS MOVIMENTOS ATIVOS "
                                    "DE ESTOQUE CTRL 'OSVDA' (estoque_central) DE CADA VENDA DE SERVIÇO ATIVA COM SPS 900"),
        .leitura = QStringLiteral("SELECT OSVDA FROM OSVDA WHERE SIT_REG = 'E' AND SPS = 900"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                const QVariant venda = l.valor(QStringLiteral("OSVDA"));
                ex.executar(QStringLiteral("UPDATE OSVDA_ARQPEDIDO SET SPS = 900 WHERE SIT_REG = 'E' AND OSVDA = ?"),
                            {venda});
                // NR_CTRL alone does not identify the sale: without the test on CTRL, a movement
                // of another kind with the same number would take the status too.
                ex.executar(QStringLiteral("UPDATE estoque_central SET SPS = 900 WHERE SIT_REG = 'E' AND CTRL = "
                                           "'OSVDA' AND NR_CTRL = ?"),
                            {venda});
            },
    });
}

}  // namespace korv::devtools::repair
